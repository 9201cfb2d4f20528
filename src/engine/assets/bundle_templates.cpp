// The part of AssetBundle that needs a running Application, which the packer does not have.

#include "engine/assets/asset_bundle.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace kestrum {
namespace {

AppLocal<std::map<std::string, AssetBundle::TemplateMaker>> makers;

}  // namespace

void AssetBundle::RegisterKind(const std::string& kind, TemplateMaker make) {
  // Registering a kind again replaces its maker; templates already made keep the old build.
  makers->insert_or_assign(kind, std::move(make));
}

TemplatePtr AssetBundle::LoadTemplate(std::string_view name) const {
  const JsonField* object = FindObject(name);
  if (!object) return nullptr;
  try {
    const auto maker = makers->find((*object)["kind"].Text());
    // A kind without a maker still gives a template, one that builds nothing. Null is left for an
    // absent object, a malformed record or a maker that returned null.
    if (maker == makers->end()) return MakeTemplate(std::string(name), [](Node&) {});
    const TemplatePtr made = maker->second(*this, *object);
    // Only the maker's build is carried over, so the template bears the object's name whatever the
    // maker called its own.
    return made ? MakeTemplate(std::string(name), made->build) : nullptr;
  } catch (const std::runtime_error& error) {
    Log::Warning("The bundle's object {} is malformed: {}", name, error.what());
    return nullptr;
  }
}

}  // namespace kestrum
