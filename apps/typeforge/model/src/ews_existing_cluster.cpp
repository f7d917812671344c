/*
 * Holds a cluster that exists already: its name, path and classes can be read and replaced, but
 * generating it does nothing and reports nothing.
 */
#include "model/ews_existing_cluster.h"

#include <utility>

EWS_EXISTING_CLUSTER::EWS_EXISTING_CLUSTER(std::string name, std::string path, Classes classes)
    : name_(std::move(name)), path_(std::move(path)), classes_(std::move(classes)) {}

std::string EWS_EXISTING_CLUSTER::name() const {
    return name_;
}

std::optional<std::string> EWS_EXISTING_CLUSTER::path() const {
    return path_;
}

const Classes& EWS_EXISTING_CLUSTER::classes() const {
    return classes_;
}

// Deliberately empty, so that calling generate() on a mixed set of clusters leaves this one
// untouched.
void EWS_EXISTING_CLUSTER::generate() {}

std::string EWS_EXISTING_CLUSTER::generating_info() const {
    return "";
}

void EWS_EXISTING_CLUSTER::set_name(std::string name) {
    name_ = std::move(name);
}

void EWS_EXISTING_CLUSTER::set_path(std::string path) {
    path_ = std::move(path);
}

void EWS_EXISTING_CLUSTER::set_classes(Classes classes) {
    classes_ = std::move(classes);
}
