#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace kestrum {

// Stands for the name of a shader's property.
enum class PropertyId : int { None };

PropertyId PropertyNamed(std::string_view name);
const std::string& NameOf(PropertyId property);

// Floats and colours reach the shader as uniforms of the same name.
using PropertyValue = std::variant<float, Color, TexturePtr>;
using Properties = std::map<PropertyId, PropertyValue>;

struct Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

struct Shader {
  // The engine's own two. Both draw a sprite as it is.
  static constexpr std::string_view kDefaultUi = "UI/Default";
  static constexpr std::string_view kDefaultSprite = "Sprites/Default";

  static void Register(Shader shader);
  // Null for an unknown name.
  static ShaderPtr Find(std::string_view name);

  std::string name;
  // The fragment shader in assets/shaders; empty to draw sprites as they are.
  std::string file;
  // At these values the shader must draw sprites as they are: a material that has come to rest at
  // them is batched with those that have no shader at all.
  Properties defaults;
};

class Material {
 public:
  Material(std::string materialName, ShaderPtr materialShader);

  // Null when the shader has no such property.
  const PropertyValue* Find(PropertyId property) const;
  // 0 when the shader has no such float.
  float GetFloat(PropertyId property) const;
  // Does nothing when the shader has no such property; throws when it is of another type.
  void Set(PropertyId property, PropertyValue value);

  const ShaderPtr& GetShader() const { return shader; }
  const Properties& Values() const { return values; }
  bool DrawsPlainly() const;

  std::string name;

 private:
  ShaderPtr shader;
  Properties values;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace kestrum
