#pragma once

#include "model/ews_class_base.h"
#include "model/ews_cluster_base.h"

#include <string>

class EWS_PROJECT;

// A class the wizard writes. Copies are shallow: lists and referenced objects are shared until
// replaced, as the dialogs that edit a copy expect.
class EWS_CLASS_NEW : public virtual EWS_CLASS_BASE {
public:
    // `prj` must outlive the class.
    EWS_CLASS_NEW(EWS_PROJECT& prj, std::string name, ClusterRef cluster);

    std::string name() const override;
    ClusterRef cluster() const override;
    FeatureRef creator() const override;
    std::optional<std::string> path() const override;
    // The name must be an identifier: it names the class file.
    bool is_valid() const override;
    // Writes the class file, then what depends on the class.
    void generate() override;
    void on_remove() override;

    EWS_PROJECT& prj() const;
    void set_name(std::string name);
    void set_creator(FeatureRef creator);
    // Moves the class into the project's cluster of that name.
    void set_cluster(ClusterRef cluster);
    // The project files a class into its cluster of the class's cluster name.
    void take_cluster(ClusterRef cluster);

    // Sorted by name; a name already there is ignored.
    const std::vector<FeatureRef>& own_features() const override;
    void add_feature(FeatureRef feature);
    const Classes& direct_ancestors() const override;
    void add_direct_ancestor(ClassRef ancestor);
    void change_direct_ancestor(ClassRef ancestor, std::size_t position);
    void delete_direct_ancestor(std::size_t position);

    std::string file_name() const;
    std::string inheritance() const;
    virtual std::string features_text() const;

protected:
    virtual void generate_class();
    virtual void generate_dependencies();

private:
    EWS_PROJECT* prj_;
    std::string name_;
    FeatureRef creator_;
    ClusterRef cluster_;
    std::vector<FeatureRef> own_features_;
    Classes direct_ancestors_;
};
