/*
 * Numbers property names, registers shaders as resources and gives each material its own copy of
 * its shader's defaults. Since Set changes values but adds none, a material has exactly its
 * shader's properties, and DrawsPlainly can compare the two one by one.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/assets/resources.h"

namespace kestrum {
namespace {

// Too little to change a colour channel.
constexpr float kUnseen = 1e-3f;

// Not class-wide state of the game: an identifier means the same for as long as the process runs.
std::deque<std::string>& PropertyNames() {
  // A name's index is its PropertyId, so names may be added but not moved or removed. A deque
  // keeps the references that NameOf gives valid while it grows at the end.
  static std::deque<std::string> names{""};
  return names;
}

std::string ShaderPath(std::string_view name) { return std::string("Shaders/").append(name); }

}  // namespace

PropertyId PropertyNamed(std::string_view name) {
  auto& names = PropertyNames();
  const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
  if (index == names.size()) names.emplace_back(name);
  return static_cast<PropertyId>(index);
}

const std::string& NameOf(PropertyId property) {
  return PropertyNames().at(static_cast<size_t>(property));
}

void Shader::Register(Shader shader) {
  std::shared_ptr<const Shader> shared = std::make_shared<const Shader>(std::move(shader));
  Resources::Register<Shader>(ShaderPath(shared->name), [shared] { return shared; });
}

ShaderPtr Shader::Find(std::string_view name) {
  const std::string path = ShaderPath(name);
  // The engine's own shaders are registered when first asked for, unless the name already leads to
  // one.
  if ((name == kDefaultUi || name == kDefaultSprite) && !Resources::Load<Shader>(path)) {
    Register({std::string(name)});
  }
  return Resources::Load<Shader>(path);
}

Material::Material(std::string materialName, ShaderPtr materialShader)
    : name(std::move(materialName)), shader(std::move(materialShader)) {
  if (shader) values = shader->defaults;
}

const PropertyValue* Material::Find(PropertyId property) const {
  const auto found = values.find(property);
  return found == values.end() ? nullptr : &found->second;
}

float Material::GetFloat(PropertyId property) const {
  // Find may give null, for which std::get_if gives null too.
  const float* value = std::get_if<float>(Find(property));
  return value ? *value : 0;
}

void Material::Set(PropertyId property, PropertyValue value) {
  const auto found = values.find(property);
  if (found == values.end()) return;
  if (found->second.index() != value.index()) {
    throw std::invalid_argument(NameOf(property) + " of " + name + " is of another type");
  }
  found->second = std::move(value);
}

bool Material::DrawsPlainly() const {
  if (!shader || shader->file.empty()) return true;
  return std::ranges::all_of(shader->defaults, [this](const auto& entry) {
    const auto& [property, resting] = entry;
    const float* number = std::get_if<float>(&resting);
    // A float that rests at 1 may stand at 1.0005 but not at 1.002; colours and textures must be
    // equal. Find can't give null here, since the values began as a copy of the defaults.
    return number ? std::abs(GetFloat(property) - *number) < kUnseen : *Find(property) == resting;
  });
}

}  // namespace kestrum
