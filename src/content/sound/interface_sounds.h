#pragma once

#include "engine/audio/audio_clip.h"

// Short synthesised sounds of the menus and the race's panels, made once and shared.
namespace dravelin::sounds {

AudioClipPtr ButtonClick();
// A soft rising whoosh while a panel slides in.
AudioClipPtr LabelSlide();
// One tick; loops while a number counts up.
AudioClipPtr CountingPoints();
AudioClipPtr NearMiss();
AudioClipPtr BombTimer();

}  // namespace dravelin::sounds
