/*
 * Turns each request into a plain method call: it fills a command object, executes it through the
 * context's dispatcher and error server, and hands back the reply. Calls that return data go
 * through `answer()`, which replaces the reply of a failed command with an empty value, so callers
 * test for null or an unset value instead of a status. Nothing is cached here; the model objects
 * that derive from this class keep what they load.
 */
#include "qnapi/qnapi_commands.h"

#include "qnapi/commands.h"
#include "qnapi/qnapi_context.h"
#include "qnapi/status.h"

// Keeps a pointer without owning it, so the context must outlive this object and everything built
// on it.
QNAPI_COMMANDS::QNAPI_COMMANDS(QnapiContext& context) : context_(&context) {}

STANDARD_DISPATCHER& QNAPI_COMMANDS::disp() const {
    return context_->disp();
}

QNAPI_ERROR_SERVER& QNAPI_COMMANDS::err_srv() const {
    return context_->err_srv();
}

QnapiContext& QNAPI_COMMANDS::context() const {
    return *context_;
}

// Deduces the result from the declared type of the command's `ret`, so one body serves pointers,
// text, arrays and flags. The template is defined in this source file, so it can only be
// instantiated implicitly from here.
template <class Command>
auto QNAPI_COMMANDS::answer(Command& command) const -> decltype(command.ret) {
    // `ret` is read only after success. On failure the empty braces yield null, an unset text or
    // false, depending on the type.
    if (qnapi::failed(command.execute(disp(), err_srv()))) return {};
    return command.ret;
}

ArrayRef<std::shared_ptr<QNAPI_CLUSTER_DSC>> QNAPI_COMMANDS::qnapi_repository_clusters() const {
    CMD_QNAPI_LOAD_REPOSITORY command;
    return answer(command);
}

std::shared_ptr<QNAPI_PROJECT_DSC> QNAPI_COMMANDS::qnapi_load_project(const Text& cluster) const {
    CMD_QNAPI_LOAD_PROJECT command;
    command.cluster = cluster;
    return answer(command);
}

std::shared_ptr<QNAPI_LIBRARY_DSC> QNAPI_COMMANDS::qnapi_load_library(const Text& cluster) const {
    CMD_QNAPI_LOAD_LIBRARY command;
    command.cluster = cluster;
    return answer(command);
}

std::shared_ptr<QNAPI_FULL_CLUSTER_DSC> QNAPI_COMMANDS::qnapi_load_cluster(const Text& cluster) const {
    CMD_QNAPI_LOAD_CLUSTER command;
    command.cluster = cluster;
    return answer(command);
}

std::shared_ptr<QNAPI_FULL_CLASS_DSC> QNAPI_COMMANDS::qnapi_load_class(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const {
    CMD_QNAPI_LOAD_CLASS command;
    command.cls = cls;
    return answer(command);
}

std::shared_ptr<QNAPI_FULL_FEATURE_DSC> QNAPI_COMMANDS::qnapi_load_feature(
    const std::shared_ptr<QNAPI_FEATURE_DSC>& ftr) const {
    CMD_QNAPI_LOAD_FEATURE command;
    command.ftr = ftr;
    return answer(command);
}

bool QNAPI_COMMANDS::qnapi_close_project() const {
    CMD_QNAPI_CLOSE_PROJECT command;
    // There is no reply to hand back, so success of the execution is itself the result.
    return !qnapi::failed(command.execute(disp(), err_srv()));
}

bool QNAPI_COMMANDS::qnapi_close_cluster(const Text& cluster) const {
    CMD_QNAPI_CLOSE_CLUSTER command;
    command.cluster = cluster;
    return !qnapi::failed(command.execute(disp(), err_srv()));
}

std::shared_ptr<XLNK_GUID> QNAPI_COMMANDS::qnapi_get_class_clsid(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const {
    CMD_GET_CLASS_CLSID command;
    command.cls = cls;
    return answer(command);
}

std::shared_ptr<XLNK_GUID> QNAPI_COMMANDS::qnapi_get_class_iid(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const {
    CMD_GET_CLASS_IID command;
    command.cls = cls;
    return answer(command);
}

Text QNAPI_COMMANDS::qnapi_get_class_progid(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const {
    CMD_GET_CLASS_PROGID command;
    command.cls = cls;
    return answer(command);
}

ArrayRef<Text> QNAPI_COMMANDS::qnapi_get_class_flat_form(const std::shared_ptr<QNAPI_CLASS_DSC>& cls,
                                                        bool short_form) const {
    CMD_GET_CLASS_FLAT_FORM command;
    command.cls = cls;
    // The member has a trailing underscore because `short` is a C++ keyword.
    command.short_ = short_form;
    return answer(command);
}

ArrayRef<Text> QNAPI_COMMANDS::qnapi_get_feature_short(const std::shared_ptr<QNAPI_FEATURE_DSC>& ftr) const {
    CMD_GET_FEATURE_SHORT command;
    command.ftr = ftr;
    return answer(command);
}

bool QNAPI_COMMANDS::qnapi_is_conforms(const std::shared_ptr<QNAPI_TYPE_DSC>& type,
                                       const std::shared_ptr<QNAPI_TYPE_DSC>& other_type) const {
    CMD_TYPE_IS_CONFORM command;
    command.type = type;
    command.other_type = other_type;
    // False stands for a failed command as well as for a negative answer.
    return answer(command);
}

// `QNAPI_TYPE::to_class_type()` passes null for the class or the feature when its caller gives no
// such context.
std::shared_ptr<QNAPI_CLASS_DSC> QNAPI_COMMANDS::qnapi_to_class_type(const std::shared_ptr<QNAPI_TYPE_DSC>& type,
                                                                     const std::shared_ptr<QNAPI_CLASS_DSC>& cls,
                                                                     const std::shared_ptr<QNAPI_FEATURE_DSC>& ftr) const {
    CMD_TYPE_TO_CLASS_TYPE command;
    command.type = type;
    command.cur_cls = cls;
    command.cur_ftr = ftr;
    return answer(command);
}

// Splits at every comma without trimming, so n commas give n + 1 names: "a,b" gives "a" and "b",
// "a," gives "a" and an empty name, and empty text gives one empty name.
ArrayRef<Text> QNAPI_COMMANDS::to_ftr_names(std::string_view text) {
    auto names = qnapi::make_array<Text>();
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is huge, and `substr` cuts it to the rest of the text.
        // After a final comma `start` equals the length, which `substr` still accepts and answers
        // with an empty view.
        names->items.emplace_back(std::string(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) return names;
        start = comma + 1;
    }
}
