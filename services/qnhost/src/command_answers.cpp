/*
 * Answers a client command by finding a handler under its block name, which calls the matching
 * Answerer overload to look up the arguments and fill the result. Failure travels as one of two
 * local exceptions, which CommandAnswers::answer turns into a status. The state that changes
 * between commands is the name of the open project or library. It belongs to the caller and is
 * held by reference, as is the repository, so both must outlive the CommandAnswers.
 */
#include "command_answers.h"

#include "qnapi/status.h"

#include <functional>
#include <unordered_map>
#include <utility>

namespace qnhost {
namespace {

// A request that lacks an argument its command needs.
struct InvalidRequest {};
// A name the repository does not know, or a load the service refuses.
struct Refused {};

// Only an absent text makes the request invalid; an empty one goes on to the look-up. The result
// refers into the argument and lasts no longer than it.
const std::string& required(const Text& text) {
    if (!text) throw InvalidRequest{};
    return *text;
}

template <class T>
const T& required(const std::shared_ptr<T>& object) {
    if (!object) throw InvalidRequest{};
    return *object;
}

// The repository's look-ups give null for what they cannot find; here that becomes a refusal.
template <class T>
const T& known(const T* found) {
    if (!found) throw Refused{};
    return *found;
}

ArrayRef<Text> lines_of(const std::vector<std::string>& lines) {
    return qnapi::make_array(std::vector<Text>(lines.begin(), lines.end()));
}

class Answerer {
public:
    Answerer(const HostRepository& repository, std::optional<std::string>& open) : repository_(repository), open_(open) {}

    void reply(CMD_QNAPI_LOAD_REPOSITORY& command) {
        // Made before the loop, so a repository without clusters answers with an empty array and
        // not with none.
        command.ret = qnapi::make_array<std::shared_ptr<QNAPI_CLUSTER_DSC>>();
        for (const auto& cluster : repository_.clusters()) command.ret->items.push_back(cluster->dsc);
    }
    void reply(CMD_QNAPI_LOAD_PROJECT& command) {
        const auto& cluster = named_cluster(command.cluster);
        // Comes before the result is set, so a refused load leaves the command's result untouched.
        open(cluster, cluster.project);
        command.ret = cluster.project;
    }
    void reply(CMD_QNAPI_LOAD_LIBRARY& command) {
        const auto& cluster = named_cluster(command.cluster);
        open(cluster, cluster.library);
        command.ret = cluster.library;
    }
    void reply(CMD_QNAPI_LOAD_CLUSTER& command) { command.ret = named_cluster(command.cluster).full; }
    // No state is kept for a cluster, so closing one only checks that its name is given and known.
    void reply(CMD_QNAPI_CLOSE_CLUSTER& command) { named_cluster(command.cluster); }
    // Clears an open library as well as a project, and succeeds when nothing is open.
    void reply(CMD_QNAPI_CLOSE_PROJECT&) { open_.reset(); }
    void reply(CMD_QNAPI_LOAD_CLASS& command) { command.ret = repository_.full_class(class_of(command.cls)); }
    void reply(CMD_QNAPI_LOAD_FEATURE& command) { command.ret = feature_of(command.ftr).full; }
    void reply(CMD_GET_CLASS_CLSID& command) { command.ret = class_of(command.cls).clsid; }
    void reply(CMD_GET_CLASS_IID& command) { command.ret = class_of(command.cls).iid; }
    void reply(CMD_GET_CLASS_PROGID& command) { command.ret = class_of(command.cls).progid; }
    void reply(CMD_GET_CLASS_FLAT_FORM& command) {
        const auto& cls = class_of(command.cls);
        command.ret = lines_of(command.short_ ? cls.short_lines : cls.flat_lines);
    }
    void reply(CMD_GET_FEATURE_SHORT& command) { command.ret = lines_of(feature_of(command.ftr).short_lines); }
    void reply(CMD_TYPE_IS_CONFORM& command) {
        // The order matters: the question is whether other_type is type or inherits from it.
        command.ret = conforms(type_class(command.other_type), type_class(command.type));
    }
    void reply(CMD_TYPE_TO_CLASS_TYPE& command) {
        // The current class may be left out, and the name is then looked up without regard to
        // generic parameters or cluster. One that is given but unknown is refused.
        const HostClass* context = command.cur_cls ? &class_of(command.cur_cls) : nullptr;
        command.ret = known(repository_.class_of_type(required(required(command.type).name), context)).dsc;
    }

private:
    const HostCluster& named_cluster(const Text& name) { return known(repository_.cluster(required(name))); }

    // Opening the open one again succeeds; another one waits until it is closed.
    template <class Dsc>
    void open(const HostCluster& cluster, const std::shared_ptr<Dsc>& kind) {
        // A cluster without a descriptor of the kind asked for is refused like an unknown name.
        // With demo open, demo passes again, while base is refused until the open name is cleared.
        if (!kind || (open_ && *open_ != cluster.name())) throw Refused{};
        open_ = cluster.name();
    }

    const HostClass& class_of(const std::shared_ptr<QNAPI_CLASS_DSC>& dsc) {
        // Tells a missing name, which is an invalid request, from an unknown one; find_class gives
        // null for both.
        required(required(dsc).name);
        return known(repository_.find_class(*dsc));
    }

    const HostFeature& feature_of(const std::shared_ptr<QNAPI_FEATURE_DSC>& dsc) {
        required(required(dsc).name);
        // The line above has shown that dsc is not null, so its class can be read here.
        required(required(dsc->class_dsc).name);
        return known(repository_.find_feature(*dsc));
    }

    const HostClass& type_class(const std::shared_ptr<QNAPI_TYPE_DSC>& dsc) {
        // A class descriptor can name its cluster, which settles which of several classes of one
        // name is meant. Other types are found by name alone.
        if (const auto cls = std::dynamic_pointer_cast<QNAPI_CLASS_DSC>(dsc)) return class_of(cls);
        return known(repository_.find_class(required(required(dsc).name)));
    }

    const HostRepository& repository_;
    std::optional<std::string>& open_;
};

using Handler = std::function<void(Answerer&, QNAPI_CLIENT_COMMAND&)>;

// The cast holds only while a command's block_class_name() is the block_name of its own type,
// since answer picks the handler by that name. A new command needs a reply overload and an entry
// in the table.
template <class Command>
std::pair<const std::string_view, Handler> on() {
    return {Command::block_name, [](Answerer& answerer, QNAPI_CLIENT_COMMAND& command) {
                answerer.reply(static_cast<Command&>(command));
            }};
}

// Built at the first call and then kept. The keys are views, so the block names must last as long
// as the table.
const std::unordered_map<std::string_view, Handler>& handlers() {
    static const std::unordered_map<std::string_view, Handler> known{
        on<CMD_QNAPI_LOAD_REPOSITORY>(), on<CMD_QNAPI_LOAD_PROJECT>(), on<CMD_QNAPI_LOAD_LIBRARY>(),
        on<CMD_QNAPI_LOAD_CLUSTER>(),    on<CMD_QNAPI_LOAD_CLASS>(),   on<CMD_QNAPI_LOAD_FEATURE>(),
        on<CMD_QNAPI_CLOSE_CLUSTER>(),   on<CMD_QNAPI_CLOSE_PROJECT>(), on<CMD_GET_CLASS_CLSID>(),
        on<CMD_GET_CLASS_IID>(),         on<CMD_GET_CLASS_PROGID>(),   on<CMD_GET_CLASS_FLAT_FORM>(),
        on<CMD_GET_FEATURE_SHORT>(),     on<CMD_TYPE_IS_CONFORM>(),    on<CMD_TYPE_TO_CLASS_TYPE>(),
    };
    return known;
}

// Looks at the first field only.
class FirstField final : public qnapi::FieldVisitor {
public:
    std::optional<std::string> key;

    void integer(std::int32_t&) override { done_ = true; }
    void boolean(bool&) override { done_ = true; }
    void byte(std::uint8_t&) override { done_ = true; }
    void text(Text& value) override {
        // The exchange marks the first field as seen and tells whether one came before, so a text
        // that follows an integer is not taken.
        if (!std::exchange(done_, true)) key = value;
    }
    void object(qnapi::ObjectSlot& slot) override {
        if (std::exchange(done_, true)) return;
        const auto value = slot.get();
        // Class descriptors are types too and give their name here. An object that is neither a
        // type nor a feature leaves the key empty.
        if (const auto type = std::dynamic_pointer_cast<QNAPI_TYPE_DSC>(value)) key = type->name;
        if (const auto feature = std::dynamic_pointer_cast<QNAPI_FEATURE_DSC>(value)) key = feature->name;
    }
    void array(qnapi::ArraySlot&) override { done_ = true; }

private:
    bool done_ = false;
};

}  // namespace

CommandAnswers::CommandAnswers(const HostRepository& repository, std::optional<std::string>& open)
    : repository_(repository), open_(open) {}

std::int32_t CommandAnswers::answer(QNAPI_CLIENT_COMMAND& command) {
    const auto found = handlers().find(command.block_class_name());
    // A command without a handler is an invalid request, not a refusal.
    if (found == handlers().end()) return qnapi::status_invalid_request;
    Answerer answerer(repository_, open_);
    try {
        found->second(answerer, command);
        return 0;
    } catch (const InvalidRequest&) {
        return qnapi::status_invalid_request;
    } catch (const Refused&) {
        return qnapi::status_failed;
    }
}

std::optional<std::string> key_argument(QNAPI_CLIENT_COMMAND& command) {
    FirstField first;
    command.fields(first);
    return first.key;
}

}  // namespace qnhost
