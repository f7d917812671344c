#pragma once

#include <string>

// The forms of shelfhost, class SHELF, all popups:
// 1 (client 320x120) drag and drop: string edit 100 of current.name, the drag source (it may
//   drag while can_drag, carries current, runs started and entered_source, and starts only
//   after the mouse moved); string edit 101 of bin_text, the target while accepting (entered,
//   left, over, take with the dragged object); button 102 "Locked" (entered_locked only);
//   button 103 "Take" (take with the dragged object); label 104 "Label".
// 2 (client 420x220) a splitter 100 at (10,10,400,200): columns {50,150} and {50,100}, one
//   row {3,20}, edits of left_text and right_text in its two cells; menu Test/Report.
// 3 (client 200x100) a yellow host-drawn widget 100 at (10,20,120,40) of canvas; menu
//   Test/Toggle.
// 4 (client 420x220) the edge fixture: form 2's splitter at (10,10,208,100) whose cells are
//   {0,0}, {1,0}, {5,0} (an edit at (20,60,40,20)), {1,0} of the unknown sign 99 and {0,0} (an
//   edit at (60,60,40,20)); a host-drawn widget 101 of void_canvas; menu Test/Report.
// False when the base cannot be saved.
bool write_shelf_base(const std::string& path);

// Form 1 of the Java class demo/Shelf: the source edit and the target edit of form 1 above,
// the target's drop calling take "(Ldemo/Item;)V", and a host-drawn widget 102 at
// (10,60,120,40) of canvas, a demo.Canvas.
bool write_java_shelf_base(const std::string& path);
