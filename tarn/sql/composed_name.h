#pragma once

#include "sql/composed_name_attributes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A qualified object name; a part is present exactly when the attributes use it. An empty part
// or "*" matches any part, so names serve as search patterns in the catalogs.
class COMPOSED_NAME {
public:
    static constexpr std::string_view dummy_tag = "#$DUMMY!";
    static constexpr std::string_view default_qualifier = "qualifier";
    static constexpr std::string_view default_owner = "owner";
    static constexpr std::string_view default_container = "table";

    explicit COMPOSED_NAME(std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> attributes);

    // Failures of the parser (code 10) leave it.
    void from_string(const std::string& text);
    std::string to_string() const;
    bool empty() const { return name_.empty(); }
    void clear_all();

    void set_name(const std::string& s);
    void set_container(const std::optional<std::string>& s);
    void set_owner(const std::optional<std::string>& s);
    void set_qualifier(const std::optional<std::string>& s);
    void set_alias_name(const std::optional<std::string>& s);
    void adjust_case(std::string& s) const;

    const std::string& name() const { return name_; }
    const std::optional<std::string>& container() const { return container_; }
    const std::optional<std::string>& owner() const { return owner_; }
    const std::optional<std::string>& qualifier() const { return qualifier_; }
    const std::optional<std::string>& alias_name() const { return alias_name_; }
    const COMPOSED_NAME_ATTRIBUTES& attributes() const { return *attributes_; }

    bool is_equal(const COMPOSED_NAME& other) const;
    // Takes the other name's rules with copies of all its parts, so the parts stay those its
    // rules use.
    void copy(const COMPOSED_NAME& other) { *this = other; }
    // The wildcard equality, so sorted containers find names by it.
    bool operator==(const COMPOSED_NAME& other) const { return is_equal(other); }
    static std::string type_name() { return "COMPOSED_NAME"; }
    bool operator<(const COMPOSED_NAME& other) const;
    static bool is_expression_tag(const std::string& s);

private:
    void set_part(std::optional<std::string>& part, const std::optional<std::string>& s);

    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> attributes_;
    std::string name_;
    std::optional<std::string> container_;
    std::optional<std::string> owner_;
    std::optional<std::string> qualifier_;
    std::optional<std::string> alias_name_;
};
