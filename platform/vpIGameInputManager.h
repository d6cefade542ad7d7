#pragma once
// Turns presses, moves and releases of up to ten pointers (scene coordinates) into the
// notices the window tree understands: pointer down and move, tap, drag and two-pointer
// gesture. The notices are virtual and do nothing here; vpCHOGInputManager forwards them.
#include <cstdint>

#include "core/vpPoint.h"
#include "platform/vpCPointerInputPoint.h"

class vpIGameInputManager {
 public:
  // The pointer state machine, with the values it stores (2 is not used).
  enum GestureState : int {
    kIdle = 0,               // no interaction
    kPressed = 1,            // pointers pressed, none moved beyond the click radius yet
    kDragging = 3,           // a one-pointer drag
    kGesture = 4,            // a two-pointer gesture
    kWaitingForRelease = 5,  // waiting until every pointer is up
  };

  static constexpr int kPointerCount = 10;
  // Moving further than this (in x or y) turns a press into a drag.
  static constexpr int kClickRadius = 16;

  vpIGameInputManager();

  virtual void PollDevices() {}
  virtual ~vpIGameInputManager() = default;
  virtual void OnPointerDown(const vpPoint& p) { (void)p; }
  virtual void OnPointerMove(const vpPoint& p) { (void)p; }
  virtual void OnTap(const vpPoint& p, int kind, int count) {
    (void)p;
    (void)kind;
    (void)count;
  }
  virtual void OnDragBegin(const vpPoint& p) { (void)p; }
  virtual void OnDragMove(const vpPoint& p) { (void)p; }
  virtual void OnDragEnd(const vpPoint& p) { (void)p; }
  virtual void OnGestureBegin() {}
  virtual void OnGesture(const vpPoint& centreDelta, float distanceDelta) {
    (void)centreDelta;
    (void)distanceDelta;
  }
  virtual void OnGestureEnd() {}

  // Entries of the raw input manager: positions in screen pixels relative to the centre.
  void PointerDown(const vpPoint& screenPos, uint32_t time, int id);
  void PointerMove(const vpPoint& screenPos);
  void PointerUp(const vpPoint& screenPos, uint32_t time, int id);
  // Release at a position already in scene coordinates.
  void Release(int id, const vpPoint& scenePos);
  // The pointer left the screen: forget everything without notices.
  void CancelAll();
  void Update();

  GestureState GetState() const { return m_state; }
  int GetActiveCount() const { return m_activeCount; }
  int GetMaxCount() const { return m_maxCount; }
  const vpCPointerInputPoint& GetPoint(int id) const { return m_points[id]; }

 protected:
  void Press(const vpPoint& g, int id);
  void Move(vpCPointerInputPoint& p, const vpPoint& g);
  void BeginDrag(const vpPoint& start);
  void Moved(const vpPoint& g);
  void PointRelease(vpCPointerInputPoint& p, const vpPoint& g, int id);
  void EndDrag(const vpPoint& g);
  void ComputeGestureMetrics();

  vpCPointerInputPoint m_points[kPointerCount];
  GestureState m_state = kIdle;
  int m_activeCount = 0;
  int m_maxCount = 0;
  int m_activeIds[kPointerCount];
  vpPoint m_gestureCentre;
  float m_gestureDistance = 0.0f;
};
