#pragma once
// The small platform interfaces the zoom panel model and the junction editor talk
// through. The application's UI port implements them with Qt timers and widgets; tests
// implement them with a virtual clock and plain records.
#include <string>

namespace ravovev {

// Timers of the user-interface loop. StartTimer (re)starts timer `id` so that it expires
// every `ms` milliseconds until StopTimer; each expiry is handed back to the owner's
// TimerExpired(id). Starting a running timer restarts it with the new interval.
class TimerPort {
 public:
  virtual ~TimerPort() = default;
  virtual void StartTimer(int id, int ms) = 0;
  virtual void StopTimer(int id) = 0;
};

enum class CursorKind { Arrow, Crosshair, SizeAll };

// What the drawing panel shows outside the drawing: status bar panels (counted from 0),
// the cursor of the drawing surface, and repaint requests.
class PanelPort {
 public:
  virtual ~PanelPort() = default;
  virtual void SetStatus(int panel, const std::string& text) = 0;
  virtual void SetCursor(CursorKind cursor) = 0;
  // The drawing surface is to be redrawn (which raises the panel's paint notification).
  virtual void Repaint() = 0;
};

}  // namespace ravovev
