#pragma once

#include "engine/time/date_time.h"

namespace kestrum {

// What the ad manager keeps in the preference store. No write saves the store.
struct AdCounters {
  struct Count {
    int Read() const;
    void Write(int value) const;
    void Increment() const;

    const char* key;
  };

  struct Moment {
    // Now, when nothing is stored.
    DateTime Read() const;
    void WriteNow() const;

    const char* key;
  };

  // Starts this run's counts.
  static void CheckResetCaping();

  static constexpr Count amountInterClick{"Amount_Inter_Click"};
  static constexpr Count amountVideoRewardClick{"Amount_VideoReward_Click"};
  static constexpr Count amountBanerClick{"Amount_Baner_Click"};

  // When the counts were started. Where there is no such date, first stores yesterday.
  static DateTime ToDayAds();
  static void SetToDayAds(DateTime date);

  // Nothing reads these.
  static constexpr Count amountLoadFailInter{"Amount_Load_Fail_Inter"};
  static constexpr Count amountLoadFailBaner{"Amount_Load_Fail_Baner"};
  static constexpr Moment timeLoadFailInter{"Time_Load_Fail_Inter"};
  static constexpr Moment timeLoadFailBaner{"Time_Load_Fail_Baner"};
};

}  // namespace kestrum
