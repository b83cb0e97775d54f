/*
 * Checks platform::Module, which loads a shared library and finds resources in it by type and by
 * numeric id or name. Two built copies of libCalendra are used, one with resources and one
 * without. Load problems show as isOpen() false with a non-empty error(), and lookups on a module
 * that is not open find nothing.
 */
#include "platform/Module.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using platform::Module;
using platform::ResourceType;

namespace {

const std::string kCalendraPath = std::string(CALENDRA_LIBRARY_FOLDER) + "/libCalendra.so";
const std::string kWithoutResourcesPath = std::string(CALENDRA_WITHOUT_RESOURCES_FOLDER) + "/libCalendra.so";

} // namespace

TEST(Module, FindsResourcesByIdAndByNameIgnoringCase)
{
    const Module library(kCalendraPath);
    ASSERT_TRUE(library.isOpen()) << library.error();
    EXPECT_TRUE(library.error().empty());
    const auto index = library.findResource(ResourceType::RcData, "EVENTS");
    ASSERT_TRUE(index.has_value());
    const auto lowerCase = library.findResource(ResourceType::RcData, "events");
    ASSERT_TRUE(lowerCase.has_value());
    // Both spellings return the same data pointer, so they found the same resource and not a copy.
    EXPECT_EQ(lowerCase->data(), index->data());
    // The uint16_t argument selects the lookup by numeric id instead of by name.
    EXPECT_TRUE(library.findResource(ResourceType::RcData, uint16_t{4008}).has_value());
}

TEST(Module, FindsNothingOfAnotherTypeIdOrName)
{
    const Module library(kCalendraPath);
    ASSERT_TRUE(library.isOpen()) << library.error();
    // A resource of another type, an unknown id, id 0 or a name that is only a prefix is not
    // found.
    EXPECT_FALSE(library.findResource(static_cast<ResourceType>(6), "EVENTS").has_value());
    EXPECT_FALSE(library.findResource(ResourceType::RcData, uint16_t{4015}).has_value());
    EXPECT_FALSE(library.findResource(ResourceType::RcData, uint16_t{0}).has_value());
    EXPECT_FALSE(library.findResource(ResourceType::RcData, "EVENT").has_value());
    // The text "4008" is looked up as a name and does not match resource id 4008.
    EXPECT_FALSE(library.findResource(ResourceType::RcData, "4008").has_value());
}

TEST(Module, ReportsALibraryThatCannotBeLoaded)
{
    const Module missing(std::string(CALENDRA_LIBRARY_FOLDER) + "/libNothingHere.so");
    EXPECT_FALSE(missing.isOpen());
    // The error message names the file that failed to load.
    EXPECT_NE(missing.error().find("libNothingHere.so"), std::string::npos) << missing.error();
    EXPECT_FALSE(missing.findResource(ResourceType::RcData, "EVENTS").has_value());

    // A resource script is a text file, so loading it fails with an error.
    const Module notALibrary(std::string(RESOURCE_SCRIPT_FOLDER) + "/HolidayTables.rc");
    EXPECT_FALSE(notALibrary.isOpen());
    EXPECT_FALSE(notALibrary.error().empty());
}

TEST(Module, ALibraryWithoutResourcesLoadsButHasNone)
{
    const Module library(kWithoutResourcesPath);
    EXPECT_TRUE(library.isOpen());
    // The library opens, yet error() is not empty: it mentions almanora_resource_directory, and no
    // resource is found.
    EXPECT_NE(library.error().find("almanora_resource_directory"), std::string::npos) << library.error();
    EXPECT_FALSE(library.findResource(ResourceType::RcData, "EVENTS").has_value());
}

TEST(Module, MovingHandsTheLoadedLibraryOver)
{
    Module first(kCalendraPath);
    Module second(std::move(first));
    // Moving leaves the source closed and finding nothing, while the target now holds the loaded
    // library.
    EXPECT_FALSE(first.isOpen());
    EXPECT_FALSE(first.findResource(ResourceType::RcData, "EVENTS").has_value());
    ASSERT_TRUE(second.isOpen());
    EXPECT_TRUE(second.findResource(ResourceType::RcData, "EVENTS").has_value());

    Module third(kWithoutResourcesPath);
    // Move assignment replaces the resource-less library in third with the one holding resources.
    third = std::move(second);
    EXPECT_TRUE(third.findResource(ResourceType::RcData, "EVENTS").has_value());
}

// A bare file name is a file of the current folder, even when the system has a library of that name.
TEST(Module, ABareFileNameIsNeverSearchedFor)
{
    const Module library("libc.so.6");
    EXPECT_FALSE(library.isOpen());
}
