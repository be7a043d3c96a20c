#pragma once

// The mouse pointer over the window.
namespace dravelin::Cursor {

// The system's own arrow, shown. Does nothing before the window opens.
void ResetToDefault();

}  // namespace dravelin::Cursor
