/*
 * Reads a static int field of a Java class through JNI on Android; elsewhere the result is always
 * empty.
 */
#include "engine/host/platform_bridge.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>

#include <algorithm>
#endif

namespace kestrum {

std::optional<int> PlatformBridge::StaticInt([[maybe_unused]] std::string className,
                                             [[maybe_unused]] const std::string& field) {
  std::optional<int> value;
#ifdef __ANDROID__
  auto* runtime = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  std::ranges::replace(className, '.', '/');
  if (const jclass type = runtime->FindClass(className.c_str())) {
    if (const jfieldID id = runtime->GetStaticFieldID(type, field.c_str(), "I")) {
      value = runtime->GetStaticIntField(type, id);
    }
    runtime->DeleteLocalRef(type);
  }
  // A class or field that isn't found leaves a Java exception pending, which must be cleared
  // before ordinary JNI calls can go on.
  runtime->ExceptionClear();
#endif
  return value;
}

}  // namespace kestrum
