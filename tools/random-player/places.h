#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::random_player {

// Which places of the game a run reached, each known by a text or a control that only it shows, and which races it
// started, by highway and mode. A long run that never reaches a place has tested nothing there: the report lists
// what was missed.
class Places {
public:
    // After each step.
    void Observe();

    // Each place reached, with the number of times it was entered.
    const std::map<std::string, int>& Reached() const { return reached_; }
    std::vector<std::string_view> Missed() const;
    // The places and races as two members of a JSON object: "reached" and "missed".
    std::string Describe() const;

private:
    std::map<std::string, int> reached_;
    std::vector<std::string> shownBefore_;
    std::string scene_;
    std::set<int> modesRaced_;
    std::set<std::string> highwaysRaced_;
};

}  // namespace dravelin::random_player
