/*
 * Models the root class of a COM DLL, which declares and creates one attribute for each coclass.
 * The list here and the project's class collection are changed together by the add, delete and
 * change methods. Generation walks the list twice, once for declarations and once for creation
 * calls.
 */
#include "model/ews_com_dll_root_class.h"

#include "model/ews_coclass.h"
#include "model/ews_project.h"
#include "model/ews_model_server.h"

#include "files/text_lines.h"

#include <algorithm>
#include <utility>

EWS_COM_DLL_ROOT_CLASS::EWS_COM_DLL_ROOT_CLASS(EWS_PROJECT& prj) : EWS_ROOT_CLASS(prj) {}

const std::vector<std::shared_ptr<EWS_COCLASS>>& EWS_COM_DLL_ROOT_CLASS::coclasses() const {
    return coclasses_;
}

void EWS_COM_DLL_ROOT_CLASS::add_coclass(std::shared_ptr<EWS_COCLASS> coclass) {
    coclasses_.push_back(coclass);
    prj().add_class(std::move(coclass));
}

void EWS_COM_DLL_ROOT_CLASS::delete_coclass(std::size_t position) {
    // The project needs the entry before it is erased, and at() rejects a bad position first.
    prj().delete_class(coclasses_.at(position));
    coclasses_.erase(coclasses_.begin() + static_cast<std::ptrdiff_t>(position));
}

// The replacement is appended, not put back at position: replacing A in the list A, B gives B, A2.
// Positions held by callers must be read again afterwards.
void EWS_COM_DLL_ROOT_CLASS::change_coclass(std::shared_ptr<EWS_COCLASS> coclass, std::size_t position) {
    prj().change_class(coclass);
    delete_coclass(position);
    // The copy shares its interfaces with the coclass it replaces, whose removal took them out.
    coclass->file_interfaces();
    add_coclass(std::move(coclass));
}

bool EWS_COM_DLL_ROOT_CLASS::is_valid() const {
    return EWS_ROOT_CLASS::is_valid() &&
           std::ranges::all_of(coclasses_, [](const auto& coclass) { return coclass->is_valid(); });
}

// Takes the coclasses out of the project but leaves the list itself intact.
void EWS_COM_DLL_ROOT_CLASS::on_remove() {
    for (const auto& coclass : coclasses_) prj().remove_class(coclass);
}

// Writes one line per coclass; a coclass without attribute text leaves an empty line.
std::string EWS_COM_DLL_ROOT_CLASS::get_coclasses_list_text() const {
    std::string text;
    for (const auto& coclass : coclasses_) files::append_crlf_line(text, coclass->root_attr().value_or(""));
    return text;
}

// Follows the same list order as get_coclasses_list_text(), so each declared attribute has its
// creation call.
std::string EWS_COM_DLL_ROOT_CLASS::get_coclasses_init_list_text() const {
    std::string text;
    for (const auto& coclass : coclasses_) files::append_crlf_line(text, coclass->root_attr_init());
    return text;
}

void EWS_COM_DLL_ROOT_CLASS::generate_class() {
    prj().server().tmpl().write("COM_DLL_ROOT_E.QNT",
                                {{"FILE_NAME", file_name()},
                                 {"ROOT_NAME", name()},
                                 {"IMPL_COCLASSES", get_coclasses_list_text()},
                                 {"INIT_COCLASSES", get_coclasses_init_list_text()},
                                 {"CREATOR", creator()->name()}},
                                path().value_or(""));
}
