/*
 * Pins down the exact texts that the runtime's exception classes join from a message, a class name
 * and a feature name, including a class name supplied after construction.
 */
#include "loomrun/JavaXCP.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(RuntimeExceptions, TextsJoinTheirParts) {
    struct Case {
        const char* name;
        std::unique_ptr<CVLException> exception;
        const char* text;
    };
    // An addition follows its message directly, a class name follows after a line break, and a
    // feature follows its class after a dot. A missing class leaves both separators, as in
    // "\n.set_count". Spaces at the end of a message are kept, and a null addition adds nothing.
    Case cases[] = {
        {"description", std::make_unique<CDescriptionException>("Tag missed"), "Tag missed"},
        {"description with addition",
         std::make_unique<CDescriptionException>("Can't set string ", "abc"), "Can't set string abc"},
        {"null addition", std::make_unique<CDescriptionException>("Can't set string ", nullptr),
         "Can't set string "},
        {"class", std::make_unique<CClassException>("class not found ", "CUSTOMER"),
         "class not found \nCUSTOMER"},
        {"feature", std::make_unique<CFeatureException>("field not found", "CUSTOMER", "count"),
         "field not found\nCUSTOMER.count"},
        {"feature without class",
         std::make_unique<CFeatureException>("Parameter missed", "set_count"),
         "Parameter missed\n.set_count"},
        {"native call", std::make_unique<CNativeCallException>("Abnormal return"),
         "Abnormal return"},
        {"routine call", std::make_unique<CRoutineCallException>(nullptr, "PAGE", "next"),
         "PAGE.next"},
    };
    for (Case& c : cases) EXPECT_STREQ(c.exception->GetText(), c.text) << c.name;
}

TEST(RuntimeExceptions, FeatureExceptionTakesItsClassLater) {
    // With two arguments the second is the feature, so the class is still open until SetClassName.
    CFeatureException failure("field not found ", "count");
    EXPECT_FALSE(failure.HasClassName());
    failure.SetClassName("CUSTOMER");
    EXPECT_TRUE(failure.HasClassName());
    EXPECT_STREQ(failure.GetText(), "field not found \nCUSTOMER.count");
}

TEST(RuntimeExceptions, GetTextTwiceGivesEqualTexts) {
    CClassException failure("Unknown class ", "ox/vl/VLResources");
    // The first text is copied, so a second call that appended the parts again in the same buffer
    // would show as a difference.
    const std::string first = failure.GetText();
    EXPECT_EQ(first, failure.GetText());
}

}  // namespace
