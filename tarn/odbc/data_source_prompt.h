#pragma once

#include <optional>
#include <string>
#include <vector>

// The person choosing a data source: shown the names of the data sources, they answer with a
// connection string or cancel.
class DataSourcePrompt {
public:
    virtual ~DataSourcePrompt() = default;
    // None when the person cancels.
    virtual std::optional<std::string> choose(const std::vector<std::string>& data_sources) = 0;
};
