#pragma once

#include <memory>
#include <vector>

#include "game/scenes/iap_pack.h"

namespace kestrum {

using IAPPackPtr = std::shared_ptr<IAPPack>;

// The pack catalogue.
struct IAPDatabase {
  // Each gives the first pack of that kind, or null.
  IAPPackPtr GetPack(TypePackIAP type) const { return Find(lstPacksInapp, type); }
  IAPPackPtr GetPackNotInapp(TypePackIAP type) const { return Find(lstPacksNotInapp, type); }
  IAPPackPtr GetPackAll(TypePackIAP type) const {
    const IAPPackPtr pack = GetPack(type);
    return pack ? pack : GetPackNotInapp(type);
  }

  std::vector<IAPPackPtr> lstPacksInapp;
  // The packs that the game itself sells.
  std::vector<IAPPackPtr> lstPacksNotInapp;

 private:
  static IAPPackPtr Find(const std::vector<IAPPackPtr>& packs, TypePackIAP type) {
    for (const IAPPackPtr& pack : packs) {
      if (pack->type == type) return pack;
    }
    return nullptr;
  }
};

}  // namespace kestrum
