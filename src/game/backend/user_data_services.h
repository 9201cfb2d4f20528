#pragma once

#include <boost/mp11/algorithm.hpp>

#include "engine/streams/subject.h"
#include "game/backend/cloud_records.h"
#include "game/framework/service.h"
#include "game/framework/singleton.h"
#include "game/profile/stored_value.h"

namespace kestrum {

// Keeps the queues and counters of the player's cloud data. Nothing is merged or uploaded yet.
class UserDataServices final : public Object,
                               public IService,
                               public SingletonClass<UserDataServices> {
 public:
  using PrivateQueue = TextMap<DataField>;
  using EventQueue = TextMap<EventStreamData>;

  static constexpr auto PRIVATE_DATAQUEUE_NEW = "PRIVATE_DATAQUEUE_V1";
  static constexpr auto EVENT_STREAM_CACHED = "EVENT_STREAM_CACHED";

  void Init() override;

  KESTRUM_STORED(DataChangeCount, StoredInt{"DATA_CHANGE_COUNT"});
  KESTRUM_STORED(DataEventCount, StoredInt{"DATA_EVENT_COUNT"});

  // Each is loaded on first use, and throws JsonError when what is stored can't be read.
  PrivateQueue& PrivateDataQueueNew();
  EventQueue& Event_queue();
  // In memory only.
  void SetPrivateDataQueueNew(PrivateQueue queue) { privateDataQueue_new = std::move(queue); }
  void SetEvent_queue(EventQueue queue) { event_queue = std::move(queue); }

  // Saves the private queue while `private_change` is set. A failure is logged, and a stored queue
  // that can't be read is left as it is.
  void SaveCachedData();

  bool NonternetConnection() const;

  bool private_change = true;

  // --- These do nothing

  void HandleDataChanged(const NullableText& /*message*/, const TextMap<JsonValue>& /*data*/,
                         const std::vector<std::string>& /*keys*/, int /*dataVersion*/,
                         std::string_view /*location*/) {}
  void HandlePrivateData(const TextMap<JsonValue>& /*data*/,
                         const std::vector<std::string>& /*keys*/, int /*dataVersion*/,
                         std::string_view /*location*/) {}
  void ClearPrivateQueue(std::string_view /*location*/) {}
  void AllowUpload(bool /*allow*/, std::string_view /*location*/) {}
  void UploadPrivateData() {}

  // --- Not used

  using IntegerType = boost::mp11::mp_list<int32_t, int64_t, long double>;
  using FloatTypes = boost::mp11::mp_list<float, double>;
  using StringType = boost::mp11::mp_list<std::string>;

  // Both look through std::optional.
  template <class T>
  static constexpr bool IsInteger() {
    return IsAmong<IntegerType, T>();
  }
  template <class T>
  static constexpr bool IsNumericFloat() {
    return IsAmong<FloatTypes, T>();
  }

  std::string ReasonUpdateData;
  bool allowUpload = false;
  Subject<Pulse> OnDataChange;
  Subject<Pulse> OnStreamEventChange;

 private:
  template <class Types, class T>
  static constexpr bool IsAmong() {
    using namespace boost::mp11;
    return mp_contains<mp_append<Types, mp_transform<std::optional, Types>>, T>::value;
  }

  std::optional<PrivateQueue> privateDataQueue_new;
  std::optional<EventQueue> event_queue;
};

}  // namespace kestrum
