/*
 * Drives the virtual timers: Next scans the map for the timer due first, Advance fires expiries in
 * time order up to a target time, and RunDueTimers jumps straight to each next relevant expiry.
 */
#include "shell/virtual_clock.h"

namespace ravovev {

std::optional<int> VirtualClock::Next(const std::function<bool(int id)>& skip) const {
  std::optional<int> next;
  long long due = 0;
  for (const auto& [id, timer] : timers_) {
    if (skip && skip(id)) continue;
    // The strict < keeps the first id met in the map's ascending order when due times are equal.
    if (!next || timer.due < due) {
      next = id;
      due = timer.due;
    }
  }
  return next;
}

void VirtualClock::Advance(long long ms, const Fire& fire) {
  const Fire& handler = fire ? fire : on_timer;
  const long long end = now_ + ms;
  for (;;) {
    const std::optional<int> id = Next({});
    if (!id || timers_[*id].due > end) break;
    Timer& timer = timers_[*id];
    now_ = timer.due;
    // Due moves on before the handler runs, so a handler that restarts or stops its own timer
    // overrides this update; Next is asked again each round because the handler may change the
    // map.
    timer.due += timer.interval;
    if (handler) handler(*id);
  }
  now_ = end;
}

void VirtualClock::RunDueTimers(const std::function<bool(int id)>& ignored, int limit, const Fire& fire) {
  for (int i = 0; i < limit; ++i) {
    const std::optional<int> id = Next(ignored);
    if (!id) return;
    // Advancing to this due time also fires the ignored timers due by then.
    Advance(timers_[*id].due - now_, fire);
  }
}

}  // namespace ravovev
