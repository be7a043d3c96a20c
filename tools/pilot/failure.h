#pragma once

#include <stdexcept>

namespace dravelin::pilot {

// A command that did not do what the script asked; its text says why in a few words.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dravelin::pilot
