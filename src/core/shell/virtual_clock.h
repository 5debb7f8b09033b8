#pragma once
// Timers on a clock that moves only when told to: the timer port of runs without a
// person (ravovev-cli, the window's script mode, tests). Periodic timers expire in
// time order; an expiry handler may start or stop timers, also its own.
//
// How a window uses it: in script mode its UiPort forwards StartTimer and StopTimer
// here instead of to QTimers; the verb "wait MS" calls Advance, and the follow-up of an
// insertion runs through RunDueTimers.
#include <functional>
#include <map>
#include <optional>

#include "util/panel_ports.h"

namespace ravovev {

class VirtualClock : public TimerPort {
 public:
  using Fire = std::function<void(int id)>;

  // Called for each expiry when Advance or RunDueTimers are given no handler.
  Fire on_timer;

  void StartTimer(int id, int ms) override { timers_[id] = {ms, now_ + ms}; }
  void StopTimer(int id) override { timers_.erase(id); }
  bool Running(int id) const { return timers_.count(id) != 0; }
  long long Now() const { return now_; }

  // Moves the clock forward by ms, firing every expiry on the way in time order.
  void Advance(long long ms, const Fire& fire = {});
  // Runs the timers that are due next, as long as one of them is not among `ignored`
  // (timers that are always running, such as the save reminder), at most `limit` times.
  void RunDueTimers(const std::function<bool(int id)>& ignored, int limit = 100, const Fire& fire = {});

 private:
  struct Timer {
    int interval;
    long long due;
  };
  // The running timer due first (lowest id on a tie) that `skip` does not exclude.
  std::optional<int> Next(const std::function<bool(int id)>& skip) const;

  std::map<int, Timer> timers_;
  long long now_ = 0;
};

}  // namespace ravovev
