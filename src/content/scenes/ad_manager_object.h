#pragma once

namespace dravelin::scenes {

// The ad manager with its three managers. The first scene makes it; it stays for the run.
void MakeAdManager();

}  // namespace dravelin::scenes
