#pragma once

#include "model/ews_root_class.h"

#include <memory>
#include <string>
#include <vector>

class EWS_COCLASS;

// The root class of an in-process COM server, which creates one object of each coclass.
class EWS_COM_DLL_ROOT_CLASS : public EWS_ROOT_CLASS {
public:
    explicit EWS_COM_DLL_ROOT_CLASS(EWS_PROJECT& prj);

    const std::vector<std::shared_ptr<EWS_COCLASS>>& coclasses() const;
    void add_coclass(std::shared_ptr<EWS_COCLASS> coclass);
    void delete_coclass(std::size_t position);
    // The changed coclass moves to the end of the list, with the interfaces it shares with the
    // one it replaces still filed in the project.
    void change_coclass(std::shared_ptr<EWS_COCLASS> coclass, std::size_t position);

    // The root test and every coclass's.
    bool is_valid() const override;
    // The coclasses leave the project with the root that lists them.
    void on_remove() override;

    std::string get_coclasses_list_text() const;
    std::string get_coclasses_init_list_text() const;

protected:
    void generate_class() override;

private:
    std::vector<std::shared_ptr<EWS_COCLASS>> coclasses_;
};
