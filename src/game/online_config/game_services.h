#pragma once

#include "engine/render/sprite.h"
#include "engine/streams/reactive_value.h"
#include "engine/streams/subject.h"
#include "game/framework/service.h"
#include "game/framework/singleton.h"
#include "sdk/cloud_config/cloud_config.h"

namespace kestrum {

// Starts remote configuration and analytics the first time the device is online. A run that has not
// got that far within a minute of game time goes without both.
class GameServices final : public SingletonClass<GameServices>, public IService {
 public:
  void Init() override;

  static bool IntenetAvaiable();
  // True when the cloud service can be used.
  Stream<bool> CheckAndFixDependenciesAsync();
  void InitializeFirebase();

  // The resources "avatar" and "flag".
  static SpritePtr DefaultAvatar();
  static SpritePtr DefaultFlag();
  static SpritePtr MyFlag() { return *_myflag ? *_myflag : DefaultFlag(); }

  // Reachability at the first poll, and at each change.
  static inline AppLocal<Subject<bool>> InternetSubject;
  // True, when the start has finished in time.
  static inline AppLocal<ResultSubject<bool>> FetchFirebaseSubject;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  // --- Not used

  void InitFacebook() {}
  void InitializeAdjust() {}
  void RequestIDFAiOS() {}
  void InitProperty() {}
  void InitCallback() {}
  void OnGameShown(bool /*isGameShown*/) {}

  static inline AppLocal<ReactiveValue<SpritePtr>> MyAvatar;
  static inline AppLocal<bool> didInitFireBase;
  static inline AppLocal<bool> _isLoadAvatarDone;
  Subject<int> OnDataChange;
  bool isInitReady = false;
  bool SendToken = false;

 private:
  Stream<Pulse> StartCloud(bool isAvailable);

  static inline AppLocal<SpritePtr> _defaultAvatar;
  static inline AppLocal<SpritePtr> _myflag;
};

}  // namespace kestrum
