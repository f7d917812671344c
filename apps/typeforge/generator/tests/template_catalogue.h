/*
 * Gives the tests one shared table from template file name to variable names. The shipped data
 * test compares it with the real template files, and TypeforgeTree writes a fixture template for
 * each entry, so adding, renaming or dropping a variable here affects both.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

// Each template the model expands, with the variables the model gives it in catalogue order.
inline const std::map<std::string, std::vector<std::string>>& template_catalogue() {
    // Built on the first call and shared by reference afterwards. The map iterates in byte order
    // of the names, so those starting in upper case come first whatever the order below, while
    // each vector keeps its variables as written.
    static const std::map<std::string, std::vector<std::string>> catalogue{
        {"debug_esd.qnt", {"EXE_NAME", "ROOT_NAME", "CREATOR", "PRJ_NAME", "CLUSTERS", "CALBACK", "TARGET"}},
        {"final_esd.qnt", {"EXE_NAME", "ROOT_NAME", "CREATOR", "PRJ_NAME", "CLUSTERS", "CALBACK", "TARGET"}},
        {"CLUSTER4esd.QNT", {"NAME", "PATH"}},
        {"calback.qnt", {"CLASS_NAME", "CALBACK"}},
        {"root_e.qnt", {"ROOT_NAME", "CREATOR", "FILE_NAME"}},
        {"COM_DLL_ROOT_E.QNT", {"FILE_NAME", "ROOT_NAME", "IMPL_COCLASSES", "INIT_COCLASSES", "CREATOR"}},
        {"co_class.qnt",
         {"FILE_NAME", "CLASS_NAME", "CATEGORY", "INTERFACES", "INHERITANCE", "CREATOR", "CREATION",
          "INTERFACES_IMPLEMENTATION", "OTHER_FEATURES"}},
        {"co_int.qnt", {"FILE_NAME", "CLASS_NAME", "IMPL_INT", "METHODS"}},
        {"inh_sim.qnt", {"CLASS"}},
        {"inh_full.qnt", {"CLASS", "REDEFINE"}},
        {"cls_attr.qnt", {"NAME", "TYPE"}},
        {"ftrs_bun.qnt", {"CONSTR", "COMMENT"}},
        {"funk_va.qnt", {"FT", "NAME", "TYPE", "IMPL"}},
        {"proc_va.qnt", {"FT", "NAME", "IMPL"}},
        {"funk_wa.qnt", {"FT", "NAME", "TYPE", "IMPL", "PARAMS"}},
        {"proc_wa.qnt", {"FT", "NAME", "IMPL", "PARAMS"}},
        {"funk_wi.qnt", {"FT", "NAME", "TYPE", "IMPL", "PARAMS"}},
        {"proc_wi.qnt", {"FT", "NAME", "IMPL", "PARAMS"}},
        {"const.qnt", {"NAME", "TYPE", "VALUE"}},
        {"ftr_par.qnt", {"NAME", "TYPE"}},
    };
    return catalogue;
}
