/*
 * Lists four programs by short name, each with the path source_path gives for its text form base's
 * macro.
 */
#include "program_form_bases.h"

#include "testing/tree_paths.h"

std::vector<ProgramFormBase> program_form_bases() {
    return {{"typeforge", qn::testing::source_path(TYPEFORGE_TEXT)},
            {"dbsnap", qn::testing::source_path(DBSNAP_TEXT)},
            {"catalogdesk", qn::testing::source_path(CATALOGDESK_TEXT)},
            {"docpages", qn::testing::source_path(DOCPAGES_TEXT)}};
}
