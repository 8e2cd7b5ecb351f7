// Makes well-formed pieces of input from the rules in grammar.txt.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/script.h"

namespace fuzz {

// Built once and then constant; all randomness comes from the Dice passed in.
class Grammar {
public:
    Grammar();

    std::string Expand(std::string_view pattern, Dice& dice) const;
    // Throws std::out_of_range for an unknown rule.
    const std::vector<std::string>& Choices(const std::string& rule) const { return rules_.at(rule); }

private:
    void ReadRules(std::string_view text);
    void AddRulesOfTables();
    void AddRulesOfRecords();
    std::string ExpandReference(const std::string& reference, Dice& dice) const;

    // A choice may be listed repeatedly, which makes it likelier to be drawn.
    std::map<std::string, std::vector<std::string>> rules_;
};

}  // namespace fuzz
