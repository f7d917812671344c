/*
 * Walks a chain of links, each with a kind letter and perhaps a next link, to read a value, assign
 * one or call a procedure in the host. The three walks switch on the letter, handle one link and
 * recurse with the object it produced. Field links go through the attribute helpers and function
 * or procedure links through cecil_eif_routine, which evaluates its parameters by starting new
 * value walks from the context object. Failures leave as C++ exceptions, and host exceptions are
 * cleared before further host calls.
 */
#include "loomrun/CTracer.h"
#include "loomrun/JavaXCP.h"
#include "loomrun/cecil.h"
#include "loomrun/dragged_object.h"
#include "loomrun/link_signs.h"

#include "host_table.h"
#include "link_reading.h"

#include <array>
#include <cstring>
#include <string>

namespace {

// Tells attribute_head which walk it serves, because the error text and the way the signature is
// built differ for procedures.
enum class Walk { value, assignment, procedure };

// The texts for a missing field differ per walk, as hosts and their logs know them.
struct FieldTexts {
    const char* static_missing;
    const char* instance_missing;
};

// Gathered in two steps, by attribute_head and then attribute_tail. The char pointers refer to
// text held elsewhere, while signature is a copy. On an Eiffel host java_word stays null.
struct AttributeLink {
    const char* feature = nullptr;
    const char* java_word = nullptr;
    std::string signature;
    const char* class_name = nullptr;
    bool is_static = false;
};

// The assignment and procedure walks use this to stop quietly at links with the signs 150 to 153.
// The value walk makes no such test.
bool is_anchor_or_reference(ItemHandle link) {
    const PropertySign sign = vlf_get_item_sign(link);
    return sign >= 150 && sign <= 153;
}

WalkResult plain(HostValue value) { return {value, false}; }

// The flag tells the entry points that value.l is a local reference, which has to be carried out
// of their frame.
WalkResult reference(jobject object) {
    HostValue value = zero_value();
    value.l = object;
    return {value, true};
}

// Feature name and signature; the class name is read later, after the Java basic-type test.
// A host exception left pending from elsewhere would make the lookup fail for no reason of its
// own, and no host call may be made while one is pending: it is cleared before the first.
AttributeLink attribute_head(JNIEnv* env, ItemHandle link, char letter, Walk walk) {
    AttributeLink attribute;
    attribute.feature =
        required_text(link, VL_FEATURE_NAME, "Missed feature name", "Feature name is Void");
    take_host_exception(env);
    if (is_eiffel_host(env)) {
        // An Eiffel host is given a one-letter signature from the kind letter: 'v' and 'c' give
        // "D", while 'V' gives "I".
        attribute.signature.assign(1, letter == 'v' || letter == 'c' ? 'D' : 'I');
        return attribute;
    }
    attribute.java_word = required_text(
        link, VL_SIGNATURE, "Missed feature signature",
        walk == Walk::procedure ? "Signature name is Void" : "Feature signature is Void");
    attribute.signature = java_signature(attribute.java_word, walk != Walk::procedure);
    return attribute;
}

// The trace word names the kind of host access the link makes.
void attribute_tail(ItemHandle link, AttributeLink& attribute, const char* trace_word) {
    attribute.class_name = required_text(link, VL_CLASS_NAME, "Missed class name", "Class name is Void");
    trace_host_call(trace_word, attribute.class_name, attribute.feature);
    attribute.is_static = has_property(link, VL_STATIC);
}

// A null word, as on an Eiffel host, is not a basic type.
bool is_java_basic_word(const char* word) {
    return word != nullptr && (std::strcmp(word, "boolean") == 0 || std::strcmp(word, "int") == 0 ||
                               std::strcmp(word, "double") == 0);
}

jclass find_link_class(JNIEnv* env, const char* class_name) {
    jclass found = cecil_find_class(env, class_name);
    // The host's own exception is taken here and replaced by a CClassException that names the
    // class.
    if (take_host_exception(env) || found == nullptr)
        throw CClassException("class not found ", class_name);
    return found;
}

// The link's own value, to walk on with; the caller tests the host exception of the read.
jobject read_link_object(JNIEnv* env, jclass host_class, jobject object,
                         const AttributeLink& attribute, const FieldTexts& texts) {
    const char* signature = attribute.signature.c_str();
    if (attribute.is_static) {
        jfieldID field = env->GetStaticFieldID(host_class, attribute.feature, signature);
        // A failed lookup returns null and leaves a host exception pending, so the exception is
        // taken before the failure is thrown.
        if (take_host_exception(env) || field == nullptr)
            throw CFeatureException(texts.static_missing, attribute.class_name, attribute.feature);
        return env->GetStaticObjectField(host_class, field);
    }
    jfieldID field = env->GetFieldID(host_class, attribute.feature, signature);
    if (take_host_exception(env) || field == nullptr)
        throw CFeatureException(texts.instance_missing, attribute.class_name, attribute.feature);
    // The field is looked up before this test, so a wrong feature name is reported even when there
    // is no object to read from.
    if (object == nullptr) return nullptr;
    return env->GetObjectField(object, field);
}

// Field and call operations do not know the link's class; it is added on the way out.
template <typename Operation>
auto naming_class(const char* class_name, Operation operation) {
    try {
        return operation();
    } catch (CFeatureException& failure) {
        // A name already present is kept, so an exception that passes through several nested links
        // still names the class nearest to the failure. The plain throw passes on the same object,
        // with its type and the added name.
        if (!failure.HasClassName()) failure.SetClassName(class_name);
        throw;
    }
}

// With a next link the field is just a step: its object is read and the walk goes on from there.
// Without one the field's own value is the result.
WalkResult read_attribute(JNIEnv* env, jobject object, jobject context, ItemHandle link,
                         ItemHandle next, char letter, bool reference_wanted) {
    AttributeLink attribute = attribute_head(env, link, letter, Walk::value);
    // Such a field holds no object, so the answer is zero before the class is looked up or the
    // access is traced.
    if (reference_wanted && is_java_basic_word(attribute.java_word)) return plain(zero_value());
    attribute_tail(link, attribute, "get_field");
    jclass host_class = find_link_class(env, attribute.class_name);
    if (next != nullptr) {
        jobject target = read_link_object(env, host_class, object, attribute,
                                          {"static field not found ", "field not found"});
        take_host_exception(env);
        // A null in the middle of a chain is not an error: reading b through a null field a gives
        // a zero value.
        if (target == nullptr) return plain(zero_value());
        // The target becomes the new object but the context is passed on unchanged, so routine
        // parameters further down still start from the original object.
        return cecil_get_eif_field_value(env, target, context, next, reference_wanted);
    }
    return naming_class(attribute.class_name, [&] {
        if (attribute.is_static)
            return cecil_get_static_field(env, host_class, attribute.feature, attribute.signature.c_str());
        // A static field has been dealt with above, since it needs no object; an instance field
        // without one reads as zero.
        if (object == nullptr) return plain(zero_value());
        return cecil_get_field(env, host_class, object, attribute.feature, attribute.signature.c_str());
    });
}

void assign_attribute(JNIEnv* env, jobject object, ItemHandle link, ItemHandle next, char letter,
                      HostValue value) {
    AttributeLink attribute = attribute_head(env, link, letter, Walk::assignment);
    attribute_tail(link, attribute, "get_field");
    jclass host_class = find_link_class(env, attribute.class_name);
    if (next != nullptr) {
        jobject target = read_link_object(env, host_class, object, attribute,
                                          {"static field not found", "field not found"});
        take_host_exception(env);
        // When a step on the way is null there is nothing to assign to, and the value is dropped
        // without an error.
        if (target != nullptr) cecil_set_eif_field_value(env, target, next, value);
        return;
    }
    naming_class(attribute.class_name, [&] {
        if (attribute.is_static)
            cecil_set_static_field(env, host_class, attribute.feature, attribute.signature.c_str(), value);
        else
            cecil_set_field(env, host_class, object, attribute.feature, attribute.signature.c_str(), value);
    });
    // A setter of the host may refuse the value; that is not an assignment done.
    if (describe_host_exception(env))
        throw CRoutineCallException(env, attribute.class_name, attribute.feature);
}

// The caller has made sure that next is not null. Unlike the value walk, this one reports a host
// exception from reading the field as a CRoutineCallException instead of clearing it.
HostValue call_through_attribute(JNIEnv* env, jobject object, jobject context, ItemHandle link,
                                 ItemHandle next, char letter) {
    AttributeLink attribute = attribute_head(env, link, letter, Walk::procedure);
    attribute_tail(link, attribute, "eif_field");
    jclass host_class = find_link_class(env, attribute.class_name);
    // Returns before the field lookup, so a wrong feature name goes unreported when there is no
    // object.
    if (!attribute.is_static && object == nullptr) return zero_value();
    jobject target = read_link_object(env, host_class, object, attribute,
                                      {"static field not found ", "field not found "});
    if (describe_host_exception(env))
        throw CRoutineCallException(env, attribute.class_name, attribute.feature);
    // The target may be null here. The walk still goes on, because a later static routine can run
    // without an object.
    return cecil_eif_call_proc(env, target, context, next);
}

// An Eiffel host gets a signature without parameters: 'P' gives "()V", 'f', 'c' and 'v' give
// "()D", and the rest, such as 'F', give "()I". Other hosts use the signature stored in the link.
std::string routine_signature(JNIEnv* env, ItemHandle link, char letter) {
    if (is_eiffel_host(env)) {
        if (letter == 'P') return "()V";
        if (letter == 'f' || letter == 'c' || letter == 'v') return "()D";
        return "()I";
    }
    return java_signature(
        required_text(link, VL_SIGNATURE, "Missed feature signature", "Feature signature is Void"),
        false);
}

using ArgumentBlock = std::array<jvalue, cecil_argument_slots>;

// Parameters fill the slots in the order in which they stand among the link's properties, so that
// order must match the routine's signature. Properties with other signs are skipped and use no
// slot.
void fill_arguments(JNIEnv* env, jobject context, ItemHandle link, const char* feature,
                    ArgumentBlock& block) {
    std::size_t taken = 0;
    for (ItemPosition position = vlf_get_first_prop_position(link); position != 0;
         position = vlf_get_next_prop_position(link, position)) {
        ItemHandle parameter = vlf_item_by_position(link, position);
        if (vlf_get_item_sign(parameter) != VL_PARAMETER) continue;
        if (has_property(parameter, VL_DRAGGED_OBJECT)) {
            block[taken].l = loomrun_dragged_object();
        } else {
            ItemHandle chain = vlf_get_prop(parameter, VL_NEXT);
            if (chain == nullptr) throw CFeatureException("Parameter missed", feature);
            // Evaluated from the context, not from the object the routine is called on: in a call
            // on x.y the arguments still start at the object that owns the chain.
            block[taken] = cecil_eval_argument(env, context, chain);
        }
        // The check follows the increment, so filling the last slot already fails. With 8 slots, 7
        // parameters would pass and the eighth would be refused, which also keeps taken inside the
        // block on the next round.
        if (++taken == block.size()) fail("Too many parameters in feature call");
    }
}

}  // namespace

// Reads the value at the end of the chain. The context stays the same through the recursion, while
// the object changes with each field or function passed.
WalkResult cecil_get_eif_field_value(JNIEnv* env, jobject object, jobject context,
                                     ItemHandle link, bool reference_wanted) {
    ItemHandle next = vlf_get_prop(link, VL_NEXT);
    const char letter = kind_letter(link);
    switch (letter) {
    case '*': return reference(object);
    case '0': return plain(zero_value());
    case 'T':
        // A type link adds no step of its own; the walk continues with the same object.
        if (next == nullptr) fail("TYPE tag cannot be used as terminal");
        return cecil_get_eif_field_value(env, object, context, next, reference_wanted);
    case 'P': fail("Incorrect usage of procedure call");
    case 'C':
    case 'c':
        // A constant must carry its literal in the link. It is asked for as a host string where it
        // is text, unlike the 'L' case below.
        if (!has_property(link, VL_LITERAL))
            fail("InternalError (cecil_get_eif_field_value).\nLiteral handle is Void");
        return loomrun_internal_get_literal_value(env, link, 0, true);
    case 'L': return loomrun_internal_get_literal_value(env, link, 0, false);
    case 'F':
    case 'f': {
        const WalkResult result = cecil_eif_routine(env, object, context, link);
        // Without a next link the function's result is the value. With one, a null result ends the
        // walk here, since there is no object to go on from.
        if (next == nullptr || result.value.l == nullptr) return result;
        return cecil_get_eif_field_value(env, result.value.l, context, next, reference_wanted);
    }
    case 'V':
    case 'v': return read_attribute(env, object, context, link, next, letter, reference_wanted);
    default: fail("Unknown tag value");
    }
}

// Follows the chain to its last link and stores the value there. A null object makes the whole
// assignment a quiet no-op, even for a static field.
void cecil_set_eif_field_value(JNIEnv* env, jobject object, ItemHandle link, HostValue value) {
    if (is_anchor_or_reference(link) || object == nullptr) return;
    ItemHandle next = vlf_get_prop(link, VL_NEXT);
    const char letter = kind_letter(link);
    switch (letter) {
    case 'F':
    case 'f': {
        // This walk carries no separate context, so parameters of a function inside the chain are
        // evaluated from the object reached so far.
        const HostValue result = cecil_eif_routine(env, object, object, link).value;
        if (next != nullptr && result.l != nullptr) cecil_set_eif_field_value(env, result.l, next, value);
        return;
    }
    case 'T':
        if (next == nullptr) fail("TYPE tag cannot be used as terminal");
        return cecil_set_eif_field_value(env, object, next, value);
    case 'C': fail("Obsolete usage of constant");
    case 'L': fail("Incorrect usage of Literal constant");
    case 'P': fail("Incorrect usage of procedure call");
    case 'V':
    case 'v': return assign_attribute(env, object, link, next, letter, value);
    default: fail("Unknown tag value");
    }
}

// Walks up to the routine that ends the chain. A current object, type or attribute link must be
// followed by another link, because none of them can be called.
HostValue cecil_eif_call_proc(JNIEnv* env, jobject object, jobject context, ItemHandle link) {
    if (is_anchor_or_reference(link)) return zero_value();
    ItemHandle next = vlf_get_prop(link, VL_NEXT);
    const char letter = kind_letter(link);
    switch (letter) {
    case '*':
        if (next == nullptr) fail("Current cannot be used as terminal in a procedure call");
        return cecil_eif_call_proc(env, object, context, next);
    case 'T':
        if (next == nullptr) fail("TYPE tag cannot be used as terminal");
        return cecil_eif_call_proc(env, object, context, next);
    case 'L': fail("Incorrect usage of Literal constant");
    case 'P':
        // A procedure returns no object to continue from, so it has to be the last link.
        if (next != nullptr) fail("Incorrect procedure call");
        return cecil_eif_routine(env, object, context, link).value;
    case 'F':
    case 'f': {
        const HostValue result = cecil_eif_routine(env, object, context, link).value;
        if (next == nullptr) return result;
        // The result may be null. It is passed on as it is, and cecil_eif_routine decides later
        // whether an object is needed.
        return cecil_eif_call_proc(env, result.l, context, next);
    }
    case 'V':
    case 'v':
    case 'C':
    case 'c':
        if (next == nullptr) fail("Incorrect use of attribute instead of procedure call");
        return call_through_attribute(env, object, context, link, next, letter);
    default: fail("Unknown tag value");
    }
}

// Checks the link's own data before the first lookup in the host, so an incomplete link is
// reported by what it lacks. After that the order is class, arguments, call.
WalkResult cecil_eif_routine(JNIEnv* env, jobject object, jobject context, ItemHandle link) {
    if (link == nullptr) fail("Missed feature container");
    ItemHandle class_item = vlf_get_prop(link, VL_CLASS_NAME);
    if (class_item == nullptr) fail("Missed class");
    ItemHandle feature_item = vlf_get_prop(link, VL_FEATURE_NAME);
    if (feature_item == nullptr) fail("Missed feature");
    const char letter = kind_letter(link);
    const char* class_name = vlf_get_prop_str(class_item);
    if (class_name == nullptr) fail("Class name is Void");
    const char* feature = vlf_get_prop_str(feature_item);
    if (feature == nullptr) fail("Feature name is Void");
    // A host exception left pending fails the class lookup, as it would after FindClass; no
    // host call may be made while it is pending.
    if (take_host_exception(env)) throw CClassException("Unknown class ", class_name);
    const std::string signature = routine_signature(env, link, letter);
    const bool is_static = has_property(link, VL_STATIC);
    // Traced before the class lookup, so a call that fails because its class is unknown still
    // appears in the list.
    trace_host_call("eif_routine", class_name, feature);

    jclass host_class = env->FindClass(class_name);
    if (take_host_exception(env) || host_class == nullptr)
        throw CClassException("Unknown class ", class_name);

    ArgumentBlock block;
    // Slots beyond the last parameter stay zero instead of holding stray values. The block is
    // local, so a routine called while an argument is evaluated fills one of its own.
    block.fill(zero_value());
    fill_arguments(env, context, link, feature, block);

    const WalkResult result = naming_class(class_name, [&] {
        if (is_static)
            return cecil_call_static_routine(env, host_class, feature, signature.c_str(), block.data());
        // The arguments have been evaluated by now, so routines used in them have run even though
        // the call itself is skipped.
        if (object == nullptr) return plain(zero_value());
        return cecil_call_routine(env, object, feature, signature.c_str(), block.data());
    });
    // An exception thrown by the host routine surfaces here, after the call; the result is passed
    // on when there was none.
    if (describe_host_exception(env)) throw CRoutineCallException(env, class_name, feature);
    return result;
}

// Closes the recursion: cecil_eif_routine calls this for each parameter chain, and the chain may
// contain routines with parameters of their own. The context is both start and context of the new
// walk, and text literals are asked for as host strings because they are passed to a host routine.
HostValue cecil_eval_argument(JNIEnv* env, HostObject context, BindingChain chain) {
    if (loomrun_internal_is_literal(chain))
        return loomrun_internal_get_literal_value(env, chain, 0, true).value;
    return cecil_get_eif_field_value(env, context, context, chain, false).value;
}
