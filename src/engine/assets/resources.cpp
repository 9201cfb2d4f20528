/*
 * Keeps one entry for each path, with its type, its maker and the value once made.
 */
#include "engine/assets/resources.h"

#include <map>

#include "engine/core/app_local.h"

namespace kestrum {
namespace {

struct Entry {
  std::type_index type;
  std::function<std::shared_ptr<const void>()> make;
  std::shared_ptr<const void> value;
};

AppLocal<std::map<std::string, Entry, std::less<>>> entries;

}  // namespace

void Resources::Store(const std::string& path, std::type_index type,
                      std::function<std::shared_ptr<const void>()> make) {
  // The empty value drops what was made before, so the next Fetch calls the new maker. Holders of
  // the old value keep it.
  entries->insert_or_assign(path, Entry{type, std::move(make), nullptr});
}

std::shared_ptr<const void> Resources::Fetch(std::string_view path, std::type_index type) {
  const auto found = entries->find(path);
  if (found == entries->end() || found->second.type != type) return nullptr;
  Entry& entry = found->second;
  // A null result is not remembered: the maker runs again at the next Fetch.
  if (!entry.value) entry.value = entry.make();
  return entry.value;
}

}  // namespace kestrum
