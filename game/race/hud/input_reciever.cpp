/*
 * Hands each pointer callback on, with the same event data by reference, to a static event shared
 * by all instances, so listeners subscribe to the class and need no particular drag area.
 */
#include "game/race/hud/input_reciever.h"

namespace td {

Event<PointerEventData&> InputReciever::DragBegin;
Event<PointerEventData&> InputReciever::Drag;
Event<PointerEventData&> InputReciever::DragEnd;
Event<PointerEventData&> InputReciever::PointerUp;

void InputReciever::OnBeginDrag(PointerEventData& e) { DragBegin.Invoke(e); }
void InputReciever::OnDrag(PointerEventData& e) { Drag.Invoke(e); }
void InputReciever::OnEndDrag(PointerEventData& e) { DragEnd.Invoke(e); }
void InputReciever::OnPointerUp(PointerEventData& e) { PointerUp.Invoke(e); }

}  // namespace td
