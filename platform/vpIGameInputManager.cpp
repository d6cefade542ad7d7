/*
 * Runs a state machine shared by all pointers, next to a smaller state kept for each pointer.
 * Screen positions are turned into scene coordinates first, then Press, Move and Release update
 * both states and call the notices. The active list holds the ids that are down, and the highest
 * number down at once decides whether movement becomes a drag or a gesture. A drag turns into a
 * gesture when a second pointer lands, and back into a drag when one of the two lifts.
 */
#include "platform/vpIGameInputManager.h"

#include <cmath>
#include <cstdlib>

#include "platform/vpNScreenInfo.h"

vpIGameInputManager::vpIGameInputManager() {
  for (int i = 0; i < kPointerCount; ++i) {
    m_points[i].owner = this;
    // -1 marks a free slot, since 0 is a valid pointer id.
    m_activeIds[i] = -1;
  }
}

void vpIGameInputManager::PointerDown(const vpPoint& screenPos, uint32_t, int id) {
  Press(vpNScreenInfo::ScreenToGame(screenPos), id);
}

void vpIGameInputManager::PointerMove(const vpPoint& screenPos) {
  // A mouse has one position; pointer 1 keeps its press position.
  Move(m_points[0], vpNScreenInfo::ScreenToGame(screenPos));
}

void vpIGameInputManager::PointerUp(const vpPoint& screenPos, uint32_t, int id) {
  Release(id, vpNScreenInfo::ScreenToGame(screenPos));
}

void vpIGameInputManager::Press(const vpPoint& g, int id) {
  if (id < 0 || id >= kPointerCount) return;
  if (m_activeCount >= kPointerCount || m_state == kGesture || m_state == kWaitingForRelease) return;
  for (int i = 0; i < kPointerCount; ++i)
    if (m_activeIds[i] == id) return;  // already down
  // The running drag is closed at its last position before the new pointer is listed, so this
  // search can only find the dragging one.
  if (m_state == kDragging) {
    for (int i = 0; i < kPointerCount; ++i) {
      if (m_activeIds[i] != -1) {
        OnDragEnd(m_points[m_activeIds[i]].current);
        break;
      }
    }
  }
  for (int i = 0; i < kPointerCount; ++i) {
    if (m_activeIds[i] == -1) {
      m_activeIds[i] = id;
      break;
    }
  }
  ++m_activeCount;
  if (m_activeCount > m_maxCount) m_maxCount = m_activeCount;
  if (m_state == kIdle) m_state = kPressed;
  // Points are indexed by id, the active list by slot: id 3 pressed alone fills slot 0 but uses
  // point 3.
  vpCPointerInputPoint& p = m_points[id];
  p.state = vpCPointerInputPoint::kPressed;
  p.start = g;
  p.current = g;
  OnPointerDown(g);
  if (m_state == kDragging) {
    OnGestureBegin();
    m_state = kGesture;
    if (p.state == vpCPointerInputPoint::kPressed) p.state = vpCPointerInputPoint::kDragging;
    // Measured now so that the first move reports its change from this moment, not from an older
    // gesture.
    ComputeGestureMetrics();
  }
}

// A move of exactly 16 is still a press; 17 on either axis starts a drag. The drag begins at the
// press position, and the move that started it is then reported too, so no distance is lost.
void vpIGameInputManager::Move(vpCPointerInputPoint& p, const vpPoint& g) {
  p.current = g;
  if (p.state == vpCPointerInputPoint::kPressed &&
      (std::fabs(static_cast<float>(g.x - p.start.x)) > kClickRadius ||
       std::fabs(static_cast<float>(g.y - p.start.y)) > kClickRadius)) {
    p.state = vpCPointerInputPoint::kDragging;
    BeginDrag(p.start);
  }
  Moved(g);
}

// Acts only while no pointer has been lifted. With three or more pointers down neither branch
// applies, and the state stays pressed.
void vpIGameInputManager::BeginDrag(const vpPoint& start) {
  if (m_state != kPressed) return;
  if (m_maxCount == 1) {
    m_state = kDragging;
    OnDragBegin(start);
  } else if (m_maxCount == 2) {
    OnGestureBegin();
    m_state = kGesture;
    ComputeGestureMetrics();
    // The other pointer may not have moved yet; marking it as dragging makes its release end the
    // gesture instead of sending a tap.
    for (auto& point : m_points)
      if (point.state == vpCPointerInputPoint::kPressed) point.state = vpCPointerInputPoint::kDragging;
  }
}

void vpIGameInputManager::Moved(const vpPoint& g) {
  if (m_state == kDragging) {
    OnDragMove(g);
  } else if (m_state == kGesture) {
    const vpPoint oldCentre = m_gestureCentre;
    const float oldDistance = m_gestureDistance;
    ComputeGestureMetrics();
    OnGesture(m_gestureCentre - oldCentre, m_gestureDistance - oldDistance);
  } else {
    OnPointerMove(g);
  }
}

// Points (100, 100) and (130, 140) give the centre (115, 120) and the distance 50. With fewer than
// two pointers down the old values stay.
void vpIGameInputManager::ComputeGestureMetrics() {
  int found[2];
  int n = 0;
  for (int i = 0; i < kPointerCount && n < 2; ++i)
    if (m_activeIds[i] != -1) found[n++] = m_activeIds[i];
  if (n < 2) return;
  const vpPoint& a = m_points[found[0]].current;
  const vpPoint& b = m_points[found[1]].current;
  m_gestureCentre = vpPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
  const float dx = static_cast<float>(std::abs(a.x - b.x));
  const float dy = static_cast<float>(std::abs(a.y - b.y));
  m_gestureDistance = std::sqrt(dx * dx + dy * dy);
}

void vpIGameInputManager::Release(int id, const vpPoint& g) {
  int entry = -1;
  for (int i = 0; i < kPointerCount; ++i) {
    if (m_activeIds[i] == id && id != -1) {
      entry = i;
      break;
    }
  }
  if (entry < 0) return;
  // The slot is freed before any notice, so EndDrag finds only the pointer that remains.
  m_activeIds[entry] = -1;
  --m_activeCount;
  if (m_state == kWaitingForRelease) {
    if (m_activeCount == 0) {
      m_state = kIdle;
      m_maxCount = 0;
    }
    return;
  }
  PointRelease(m_points[id], g, id);
  // Still pressed here means no drag took place. If two pointers tap, the first release sends the
  // tap and the second is swallowed by the waiting state.
  if (m_state == kPressed) {
    if (m_activeCount > 0) {
      m_state = kWaitingForRelease;
    } else {
      m_state = kIdle;
      m_maxCount = 0;
    }
  }
}

void vpIGameInputManager::PointRelease(vpCPointerInputPoint& p, const vpPoint& g, int id) {
  if (p.state == vpCPointerInputPoint::kPressed) {
    p.state = vpCPointerInputPoint::kUp;
    // The tap is reported where the press began, not where the pointer was lifted.
    OnTap(p.start, id == 0 ? 1 : 2, 1);
  } else if (p.state == vpCPointerInputPoint::kDragging) {
    p.state = vpCPointerInputPoint::kUp;
    EndDrag(g);
  } else {
    p.state = vpCPointerInputPoint::kUp;
  }
}

void vpIGameInputManager::EndDrag(const vpPoint& g) {
  if (m_state == kDragging) {
    m_state = kIdle;
    m_maxCount = 0;
    OnDragEnd(g);
  } else if (m_state == kGesture) {
    OnGestureEnd();
    int k = 0;
    for (int i = 0; i < kPointerCount; ++i) {
      if (m_activeIds[i] != -1) {
        k = m_activeIds[i];
        break;
      }
    }
    // These two values are what BeginDrag needs to pick the one-pointer branch; the remaining
    // pointer then drags on from where it is now.
    m_state = kPressed;
    m_maxCount = 1;
    BeginDrag(m_points[k].current);
  }
}

void vpIGameInputManager::CancelAll() {
  vpNScreenInfo::PointerLeft();
  for (auto& p : m_points) p.state = vpCPointerInputPoint::kUp;
  // With the ids forgotten, a late release of one of these pointers is ignored by Release.
  for (int& id : m_activeIds) id = -1;
  m_state = kIdle;
  m_maxCount = 0;
  m_activeCount = 0;
}

void vpIGameInputManager::Update() { PollDevices(); }
