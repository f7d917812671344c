#pragma once

#include <corerun/array.hpp>

#include <memory>
#include <unordered_set>
#include <vector>

// A list of model objects as a page's form shows it. The form's list view holds its rows until
// the form closes, and the page outlives its forms, so the page owns every object it listed:
// an object the model drops meanwhile stays valid, and showing the list again adds nothing.
template <class T>
class ShownList {
public:
    // The array the form reads, holding the objects in their order.
    corerun::Array<T*>* show(const std::vector<std::shared_ptr<T>>& objects) {
        array_.items().clear();
        for (const auto& object : objects) {
            if (object) listed_.insert(object);
            array_.items().push_back(object.get());
        }
        return &array_;
    }

private:
    corerun::Array<T*> array_;
    std::unordered_set<std::shared_ptr<T>> listed_;
};
