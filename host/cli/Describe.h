// What the host can read back from the plug-in's answers, as document trees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Value.h"
#include "ddrt/Objects.h"
#include "dtm/DeviceInformation.h"
#include "host/RecordingHost.h"

namespace cli {

// A device text (single-byte Windows-1252) as UTF-8.
Value text(const CStrPP& deviceText);

// {"kind": ..., "value": ...} of a variant; the value alone by valueOf.
Value variantValue(const CDDCommonVariant& variant);
Value describeVariant(const CDDCommonVariant& variant);

// The positions of the bits set in a class mask, lowest first.
Value classBits(uint32_t mask);

// Action lists by name: null when the object holds no list, [] for an empty one.
Value actionNames(const host::RecordingHost& host, const CDDDefinitionList* list);

// The name of an item as the host knows it ("#<id>" for an unpublished ID).
std::string itemName(const host::RecordingHost& host, int32_t id);

// Every attribute of an item object after an attribute request.
Value describeObject(const CDDObject& object, const host::RecordingHost& host);

// The device-information answers and the data-category counts;
// informationFields() gives each member's label for the text form.
struct InformationField {
    const char* key;
    const char* label;
};
const std::vector<InformationField>& informationFields();
Value describeInformation(IDeviceInformation& information, const uint16_t* categories, uint32_t categoryCount);

}  // namespace cli
