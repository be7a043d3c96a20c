#pragma once

#include <vector>

// The sound effects, each as mono samples at the synthesiser's rate, already levelled. The loops among them end where
// they begin.
namespace dravelin::synth {

// Loops heard from a moving car.
std::vector<float> MakeWind();
std::vector<float> MakeTyreSkid();
std::vector<float> MakeNitrous();
std::vector<float> MakeHorn();
std::vector<float> MakeSiren();

// One-shots of a race.
std::vector<float> MakeNearMiss();
std::vector<float> MakeCrash();
std::vector<float> MakeExplosion();
std::vector<float> MakeBombTick();
std::vector<float> MakeCountdownBeep();
std::vector<float> MakeCountdownGo();
// Three beeps a second apart from the first second on, then the go at four seconds.
std::vector<float> MakeCountdown();

// Menus and panels. Counting is a loop.
std::vector<float> MakeButtonClick();
std::vector<float> MakeLabelSlide();
std::vector<float> MakeCountingPoints();
std::vector<float> MakePurchase();

}  // namespace dravelin::synth
