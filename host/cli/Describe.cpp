/*
 * Turns the plug-in's device objects and device information into Value trees for the tool to
 * print. describeObject writes the fields every object has, then picks one describe helper by the
 * object's dynamic type to add that kind's fields. The helpers share small converters: device
 * texts go through cp1252ToUtf8, class masks become lists of bit positions, and referenced
 * definitions are named through the RecordingHost. Integers of unsigned types are widened back to
 * their unsigned value so a shown number can be given back with --set. describeInformation reads
 * each device-information field under the keys that informationFields lists, and probes numbered
 * menu and item names by range.
 */
#include "Describe.h"

#include <map>

#include "Text.h"

namespace cli {

// Every device text shown goes through here, so the output holds the cp1252ToUtf8 form of the
// string rather than its raw bytes.
Value text(const CStrPP& deviceText) { return Value(cp1252ToUtf8(deviceText.str())); }

// Maps a variant to a plain Value by its kind. Numbers and bools keep their type, strings pass
// through text, and every other kind becomes null. Integers stay signed here; typedValue is the
// path that reads them as unsigned for unsigned types.
Value variantValue(const CDDCommonVariant& variant) {
    switch (variant.getKind()) {
    case CDDCommonVariant::Int: return Value(variant.getInt64());
    case CDDCommonVariant::Double: return Value(variant.getDouble());
    case CDDCommonVariant::Bool: return Value(variant.getBool());
    case CDDCommonVariant::String: return text(variant.getString());
    default: return Value();  // empty, or an address that means nothing outside the process
    }
}

namespace {

const char* kindName(const CDDCommonVariant& variant) {
    // The kind is used directly as the index, so the order of these names must follow the order of
    // the CDDCommonVariant kinds.
    static const char* const kKinds[] = {"empty", "int", "double", "bool", "string", "address"};
    return kKinds[variant.getKind()];
}

}  // namespace

// Pairs the kind name with the plain value, so an address variant still reports its kind while its
// value is null.
Value describeVariant(const CDDCommonVariant& variant) {
    Value described = Value::object();
    described.set("kind", kindName(variant));
    described.set("value", variantValue(variant));
    return described;
}

// Falls back to "#" and the id when the host has no name, so id 42 becomes "#42". A name the host
// knows goes through cp1252ToUtf8 like device texts.
std::string itemName(const host::RecordingHost& host, int32_t id) {
    const std::string name = host.nameOf(id);
    return name.empty() ? "#" + std::to_string(id) : cp1252ToUtf8(name);
}

// Lists the positions of the set bits, lowest first: mask 0x5 gives [0, 2], and mask 0 gives an
// empty array.
Value classBits(uint32_t mask) {
    Value indices = Value::array();
    for (int32_t bit = 0; bit < 32; ++bit) {
        if ((mask >> bit) & 1u) indices.push(bit);
    }
    return indices;
}

namespace {

// A referenced definition by its name; null when there is none.
Value definitionName(const host::RecordingHost& host, const CDDDefinition* definition);

}  // namespace

// A missing list gives null rather than an empty array, so the output tells an absent action list
// from one with no entries. Each entry is named through definitionName, which is declared above
// because its definition comes later in the unnamed namespace.
Value actionNames(const host::RecordingHost& host, const CDDDefinitionList* list) {
    if (list == nullptr) return Value();
    Value names = Value::array();
    for (int32_t i = 0; i < list->size(); ++i) names.push(definitionName(host, &list->at(i).definition));
    return names;
}

namespace {

// A referenced definition by its name; null when there is none.
Value definitionName(const host::RecordingHost& host, const CDDDefinition* definition) {
    if (definition == nullptr) return Value();
    // The definition's own name wins. Only when that name is empty is the host asked, and the host
    // lookup in turn falls back to the "#id" form.
    if (definition->name().Length() > 0) return text(definition->name());
    return itemName(host, definition->getID());
}


bool isUnsigned(enumDDVariableType type) {
    // Enumerated and bit-enumerated types count as unsigned along with DD_TYPE_UNSIGNED, so their
    // values and enumerators are widened by asUnsigned too.
    return type == DD_TYPE_UNSIGNED || type == DD_TYPE_ENUMERATED || type == DD_TYPE_BIT_ENUMERATED;
}

// An integer of an unsigned type as the unsigned number it is (the runtime
// library hands some over in a signed 32-bit field), so that what is shown
// can be given back with --set.
int64_t asUnsigned(int64_t value, int32_t size) {
    if (value >= 0) return value;
    // Sizes outside 1 to 4 bytes are treated as 4 bytes.
    const int32_t bytes = size >= 1 && size <= 4 ? size : 4;
    // Adds 2 to the power of the bit width. For example, -1 of size 2 gives -1 + 65536 = 65535,
    // and -1 of size 8 is taken as 4 bytes and gives 4294967295.
    return value + (int64_t{1} << (8 * bytes));
}

Value typedNumber(const CDDType& type, int64_t value) {
    // The unsigned widening applies only when the type is one of the unsigned kinds; signed types
    // keep the number as read.
    return isUnsigned(type.getType()) ? Value(asUnsigned(value, type.getSize())) : Value(value);
}

// A value of the type, alone and as {"kind": ..., "value": ...}.
Value typedValue(const CDDType& type, const CDDCommonVariant& variant) {
    // Only integer variants depend on the type. Doubles, bools and strings are shown as
    // variantValue gives them.
    if (variant.getKind() == CDDCommonVariant::Int) return typedNumber(type, variant.getInt64());
    return variantValue(variant);
}

// Has the same shape as describeVariant, but the value is read through the type, so defaults and
// range limits of unsigned types show as unsigned.
Value typedVariant(const CDDType& type, const CDDCommonVariant& variant) {
    Value described = Value::object();
    described.set("kind", kindName(variant));
    described.set("value", typedValue(type, variant));
    return described;
}

// The two texts of an enumerator, a bit enumerator, a dedicated value or a member.
template <typename Entry>
void putTexts(Value& into, const Entry& entry) {
    // The entry types share getDescription and getHelp, so one template serves enumerators, bit
    // enumerators, dedicated values and members.
    into.set("description", text(entry.getDescription()));
    into.set("help", text(entry.getHelp()));
}

Value describeType(const CDDType& type) {
    Value described = Value::object();
    described.set("code", static_cast<int32_t>(type.getType()));
    described.set("size", type.getSize());
    described.set("scalingFactor", type.getScalingFactor());
    described.set("displayFormat", text(type.getDisplayFormat()));
    described.set("editFormat", text(type.getEditFormat()));
    // Defaults and range limits use the typed form, so an unsigned default shows as a number that
    // --set accepts.
    described.set("default", typedVariant(type, type.getDefaultValue()));
    described.set("maxRangeNo", type.getMaxRangeNo());
    // set returns a reference to the stored member, and the loop then fills it in place. Every
    // nested array in this file is built the same way.
    Value& ranges = described.set("ranges", Value::array());
    for (const CDDType::Range& range : type.getRanges()) {
        Value& entry = ranges.push(Value::object());
        entry.set("min", typedVariant(type, range.min));
        entry.set("max", typedVariant(type, range.max));
    }
    described.set("maxEnumIndex", type.getMaxEnumIndex());
    Value& enumerators = described.set("enumerators", Value::array());
    for (int32_t i = 0; i < type.enumerators().size(); ++i) {
        const CDDEnumerator& enumerator = type.enumerators().at(i);
        Value& entry = enumerators.push(Value::object());
        // Enumerator values go through typedNumber, so enumerated types show them unsigned.
        entry.set("value", typedNumber(type, enumerator.getValue()));
        putTexts(entry, enumerator);
    }
    // Bit masks are unsigned 32-bit numbers.
    described.set("maxBitEnumIndex", type.getType() == DD_TYPE_BIT_ENUMERATED
                                         ? Value(static_cast<uint32_t>(type.getMaxBitEnumIndex()))
                                         : Value(type.getMaxBitEnumIndex()));
    Value& bitEnumerators = described.set("bitEnumerators", Value::array());
    for (int32_t i = 0; i < type.bitEnumerators().size(); ++i) {
        const CDDBitEnumerator& bit = type.bitEnumerators().at(i);
        Value& entry = bitEnumerators.push(Value::object());
        // Masks are cast to unsigned 32-bit like maxBitEnumIndex, so a mask with the top bit set
        // shows as a large positive number.
        entry.set("mask", static_cast<uint32_t>(bit.getMask()));
        putTexts(entry, bit);
        // A method id of 0 is taken as no method, and the key is then left out rather than set to
        // null.
        if (bit.getMethod().getID() != 0) entry.set("method", text(bit.getMethod().name()));
    }
    Value& dedicated = described.set("dedicatedValues", Value::array());
    for (int32_t i = 0; i < type.dedicatedValues().size(); ++i) {
        const CDDDedicatedValue& value = type.dedicatedValues().at(i);
        Value& entry = dedicated.push(Value::object());
        // Dedicated values may be of any variant kind, hence typedValue rather than typedNumber.
        entry.set("value", typedValue(type, value.getValue()));
        putTexts(entry, value);
    }
    return described;
}

// Adds the variable's fields to the object built by describeObject. A missing type gives null, and
// the constant unit key appears only when the variable has one. All six action keys are always
// written, each null when its list is absent.
void describeVariable(Value& into, const CDDVariable& variable, const host::RecordingHost& host) {
    into.set("class", classBits(variable.classFlags().getMask()));
    into.set("type", variable.typeInfo() != nullptr ? describeType(*variable.typeInfo()) : Value());
    Value& handling = into.set("handling", Value::object());
    handling.set("read", variable.getHandling(DD_HANDLING_READ));
    handling.set("write", variable.getHandling(DD_HANDLING_WRITE));
    if (variable.hasConstantUnit()) into.set("constantUnit", text(variable.getConstantUnit()));
    Value& actions = into.set("actions", Value::object());
    actions.set("preEdit", actionNames(host, variable.getPreEditActions()));
    actions.set("postEdit", actionNames(host, variable.getPostEditActions()));
    actions.set("preRead", actionNames(host, variable.getPreReadActions()));
    actions.set("postRead", actionNames(host, variable.getPostReadActions()));
    actions.set("preWrite", actionNames(host, variable.getPreWriteActions()));
    actions.set("postWrite", actionNames(host, variable.getPostWriteActions()));
}

// What a data item is: a constant or a variable's value.
Value dataItemKindName(enumDDDataItemType kind) {
    // Kinds other than the two known ones are shown with their number, such as "unknown (7)", so
    // other kinds still print.
    switch (kind) {
    case DD_DATA_CONSTANT: return "constant";
    case DD_DATA_REFERENCE: return "variable";
    default: return "unknown (" + std::to_string(static_cast<int32_t>(kind)) + ")";
    }
}

// Gives null when the list is absent. Each entry always carries mask and constant keys, set to
// null when the item has none, so every entry has the same shape.
Value dataItems(const host::RecordingHost& host, const CDDDataItemList* list) {
    if (list == nullptr) return Value();
    Value items = Value::array();
    for (int32_t i = 0; i < list->size(); ++i) {
        const CDDDataItem& item = list->at(i);
        Value& entry = items.push(Value::object());
        entry.set("kind", dataItemKindName(item.getKind()));
        entry.set("item", definitionName(host, item.reference().getDefinition()));
        entry.set("mask", item.hasMask() ? Value(static_cast<uint32_t>(item.getMask())) : Value());
        entry.set("constant", item.hasConstantValue() ? variantValue(item.getConstantValue()) : Value());
    }
    return items;
}

// Fields the command lacks are null rather than absent. transactions is null when there is no
// transaction set, and the loop condition rechecks set so nothing is pushed onto that null value.
void describeCommand(Value& into, const CDDCommand& command, const host::RecordingHost& host) {
    Value& described = into.set("command", Value::object());
    const CDDBlock* block = command.getBlock();
    described.set("block", block != nullptr ? definitionName(host, block->getcDefinition()) : Value());
    described.set("slot", command.getSlot() != nullptr ? Value(command.getSlot()->getValue()) : Value());
    described.set("index", command.getIndex() != nullptr ? Value(command.getIndex()->getValue()) : Value());
    described.set("operation", static_cast<int32_t>(command.getOperation()));
    const CDDTransactionSet* set = command.transactionSet();
    Value& transactions = described.set("transactions", set != nullptr ? Value::array() : Value());
    for (int32_t i = 0; set != nullptr && i < set->size(); ++i) {
        const CDDTransaction& transaction = set->at(i);
        Value& entry = transactions.push(Value::object());
        entry.set("number", transaction.getNumber());
        entry.set("request", dataItems(host, transaction.request()));
        entry.set("reply", dataItems(host, transaction.reply()));
    }
}

// Unlike the command fields, access is left out entirely when the menu has none. The four read and
// write action lists go beside "menu" on the object itself, not inside it.
void describeMenu(Value& into, const CDDMenu& menu, const host::RecordingHost& host) {
    Value& described = into.set("menu", Value::object());
    if (menu.hasAccess()) described.set("access", static_cast<int32_t>(menu.getAccess()));
    const CDDMenuItemList* list = menu.menuItems();
    Value& items = described.set("items", list != nullptr ? Value::array() : Value());
    for (int32_t i = 0; list != nullptr && i < list->size(); ++i) {
        const CDDMenuItem& item = list->at(i);
        Value& entry = items.push(Value::object());
        entry.set("item", definitionName(host, item.getDefinition()));
        // The qualification mask is expanded into bit positions, like class masks are.
        entry.set("qualifier", classBits(item.getQualificationMask()));
        if (item.hasDescription()) entry.set("description", text(item.getDescription()));
        if (item.hasHelp()) entry.set("help", text(item.getHelp()));
    }
    Value& actions = into.set("actions", Value::object());
    actions.set("preRead", actionNames(host, menu.getPreReadActions()));
    actions.set("postRead", actionNames(host, menu.getPostReadActions()));
    actions.set("preWrite", actionNames(host, menu.getPreWriteActions()));
    actions.set("postWrite", actionNames(host, menu.getPostWriteActions()));
}

// The access and validity keys appear only when the method has them.
void describeMethod(Value& into, const CDDMethod& method) {
    into.set("class", classBits(method.classFlags().getMask()));
    Value& described = into.set("method", Value::object());
    if (method.hasAccess()) described.set("access", static_cast<int32_t>(method.getAccess()));
    if (method.hasValidity()) described.set("validity", method.getValidity());
}

// members is null when the collection has no member set. Each member shows its own name next to
// the name of the definition it refers to.
void describeCollection(Value& into, const CDDCollection& collection, const host::RecordingHost& host) {
    const CDDMemberSet* set = collection.memberSet();
    Value& members = into.set("members", set != nullptr ? Value::array() : Value());
    for (int32_t i = 0; set != nullptr && i < set->size(); ++i) {
        const CDDMember& member = set->at(i);
        Value& entry = members.push(Value::object());
        entry.set("name", text(member.getName()));
        entry.set("item", definitionName(host, member.getDefinition()));
        putTexts(entry, member);
    }
}

void describeUnit(Value& into, const CDDUnit& unit, const host::RecordingHost& host) {
    Value& described = into.set("unit", Value::object());
    // The unit's variable is named through definitionName, so it can come out as null, as a name,
    // or as "#id".
    described.set("variable", definitionName(host, unit.getUnit()));
    const CDDVariableDefinitionSet* set = unit.reread();
    Value& reread = described.set("reread", set != nullptr ? Value::array() : Value());
    // Each reread variable is named the same way; the list is null when the unit has no reread
    // set.
    for (int32_t i = 0; set != nullptr && i < set->size(); ++i) reread.push(definitionName(host, &set->at(i)));
}

void describeBlock(Value& into, const CDDBlock& block) {
    Value& described = into.set("block", Value::object());
    // The block type is null when absent, while number and blockKind are always written.
    described.set("type", block.hasType() ? Value(static_cast<int32_t>(block.getType())) : Value());
    described.set("number", block.getNumber());
    described.set("blockKind", static_cast<int32_t>(block.getBlockKind()));
}

}  // namespace

// Builds the fields every object has, then adds the kind-specific ones. The definition returned by
// getcDefinition is used without a null check, so callers must pass objects that carry one.
Value describeObject(const CDDObject& object, const host::RecordingHost& host) {
    const CDDDefinition* definition = object.getcDefinition();
    Value described = Value::object();
    described.set("id", definition->getID());
    described.set("name", text(definition->name()));
    described.set("kind", objectKindName(object.objectKind()));
    described.set("attributesAvailable", object.getAttributesAvailable());
    described.set("label", text(object.getLabel()));
    if (object.hasHelp()) described.set("help", text(object.getHelp()));
    // Every definition holds a list of named parameters, most of them empty.
    const CDDNamedVariantList& parameters = *definition->getNamedParameters();
    Value& named = described.set("namedParameters", Value::array());
    for (int32_t i = 0; i < parameters.size(); ++i) {
        Value& entry = named.push(Value::object());
        entry.set("name", text(parameters.at(i).getName()));
        entry.set("value", variantValue(parameters.at(i)));
    }
    // Only the first matching cast runs, so the order of these checks decides which helper
    // describes an object. An object matching none of them keeps only the common fields.
    if (const auto* variable = dynamic_cast<const CDDVariable*>(&object)) {
        describeVariable(described, *variable, host);
    } else if (const auto* command = dynamic_cast<const CDDCommand*>(&object)) {
        describeCommand(described, *command, host);
    } else if (const auto* menu = dynamic_cast<const CDDMenu*>(&object)) {
        describeMenu(described, *menu, host);
    } else if (const auto* method = dynamic_cast<const CDDMethod*>(&object)) {
        describeMethod(described, *method);
    } else if (const auto* collection = dynamic_cast<const CDDCollection*>(&object)) {
        describeCollection(described, *collection, host);
    } else if (const auto* unit = dynamic_cast<const CDDUnit*>(&object)) {
        describeUnit(described, *unit, host);
    } else if (const auto* block = dynamic_cast<const CDDBlock*>(&object)) {
        describeBlock(described, *block);
    }
    return described;
}

// ---------------------------------------------------------------------------
// Device information

const std::vector<InformationField>& informationFields() {
    // Holds the key and label of each device-information field, in the order describeInformation
    // writes them; the keys must match the ones set there. The list is built once, on the first
    // call, and shared by reference.
    static const std::vector<InformationField> fields = {
        {"technicalCode", "technical code"},
        {"manufacturerId", "manufacturer id"},
        {"manufacturerName", "manufacturer name"},
        {"manufacturerIconId", "manufacturer icon"},
        {"manufacturerBitmapId", "manufacturer bitmap"},
        {"identNumber", "ident number"},
        {"deviceIdentText", "device ident text"},
        {"deviceDescription", "device description"},
        {"deviceClassCode", "device class code"},
        {"deviceIconId", "device icon"},
        {"deviceBitmapId", "device bitmap"},
        {"helpFileName", "help file"},
        {"versionCaption", "version caption"},
        {"versionText", "version text"},
        {"versionText2", "version text 2"},
        {"technicalDescription", "technical description"},
        {"generationDate", "generation date"},
        {"modulePath", "module path"},
        {"moduleBasePath", "module base path"},
        {"options", "options"},
        {"standardMenus", "standard menus"},
        {"specialItems", "special items"},
        {"dataCategories", "data categories"},
    };
    return fields;
}

namespace {

// The interface lists no numbers, so every number of the two ranges in use
// (small numbers and those from 10000) is asked; the non-empty answers are shown.
template <typename Ask>
Value numberedNames(Ask ask, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    Value names = Value::array();
    for (const auto& range : ranges) {
        // The end of each range is exclusive, so {0, 100} asks numbers 0 to 99. An empty name
        // counts as no entry and is skipped, so the array holds only the numbers that answered.
        for (int32_t number = range.first; number < range.second; ++number) {
            const CStrPP name = ask(number);
            if (name.Length() == 0) continue;
            Value& entry = names.push(Value::object());
            entry.set("number", number);
            entry.set("name", text(name));
        }
    }
    return names;
}

// The option names come as one comma-separated text.
Value options(IDeviceInformation& information) {
    Value described = Value::array();
    const std::string names = information.getOptionNames().str();
    std::size_t start = 0;
    // Splits on commas, so "a,b" gives names a and b. An empty text gives an empty array. A
    // trailing comma adds no entry because start then reaches the end, but two commas in a row
    // give an entry with an empty name.
    while (start < names.size()) {
        std::size_t end = names.find(',', start);
        if (end == std::string::npos) end = names.size();
        const CStrPP name(names.substr(start, end - start).c_str());
        Value& entry = described.push(Value::object());
        entry.set("name", text(name));
        // Each split name is passed back to getOptionValue to fetch its value.
        entry.set("value", text(information.getOptionValue(name)));
        start = end + 1;
    }
    return described;
}

// Items per category; entry 0 of the table belongs to no item and is left out.
Value categoryCounts(const uint16_t* categories, uint32_t count) {
    std::map<uint16_t, int64_t> perCategory;
    // Ids run from 1 to count - 1, so a null table or a count of 0 or 1 counts nothing. std::map
    // keeps the categories in ascending order, which becomes the order of the output.
    for (uint32_t id = 1; categories != nullptr && id < count; ++id) ++perCategory[categories[id]];
    Value described = Value::object();
    // entries reports the table size as given, including the unused entry 0.
    described.set("entries", count);
    Value& items = described.set("itemsByCategory", Value::array());
    for (const auto& [category, items_] : perCategory) {
        Value& entry = items.push(Value::object());
        entry.set("category", static_cast<int32_t>(category));
        entry.set("items", items_);
    }
    return described;
}

}  // namespace

// Writes the fields under the keys that informationFields lists, in the same order. categories and
// categoryCount are the category table that is summarised under dataCategories.
Value describeInformation(IDeviceInformation& info, const uint16_t* categories, uint32_t categoryCount) {
    Value described = Value::object();
    described.set("technicalCode", info.getTechnicalCode());
    described.set("manufacturerId", info.getManufacturerId());
    described.set("manufacturerName", text(info.getManufacturerName()));
    described.set("manufacturerIconId", info.getManufacturerIconId());
    described.set("manufacturerBitmapId", info.getManufacturerBitmapId());
    described.set("identNumber", info.getIdentNumber());
    described.set("deviceIdentText", text(info.getDeviceIdentText()));
    described.set("deviceDescription", text(info.getDeviceDescription()));
    described.set("deviceClassCode", info.getDeviceClassCode());
    described.set("deviceIconId", info.getDeviceIconId());
    described.set("deviceBitmapId", info.getDeviceBitmapId());
    described.set("helpFileName", text(info.getHelpFileName()));
    described.set("versionCaption", text(info.getVersionCaption()));
    described.set("versionText", text(info.getVersionText()));
    described.set("versionText2", text(info.getVersionText2()));
    described.set("technicalDescription", text(info.getTechnicalDescription()));
    described.set("generationDate", text(info.getGenerationDate()));
    // Paths hold the file system's names, not the device's texts.
    described.set("modulePath", fileNameText(info.getModulePath().str()));
    described.set("moduleBasePath", fileNameText(info.getModuleBasePath().str()));
    described.set("options", options(info));
    described.set("standardMenus",
                  numberedNames([&](int32_t n) { return info.getStandardMenuName(n); }, {{0, 100}, {10000, 10100}}));
    described.set("specialItems", numberedNames([&](int32_t n) { return info.getSpecialItemName(n); }, {{0, 100}}));
    described.set("dataCategories", categoryCounts(categories, categoryCount));
    return described;
}

}  // namespace cli
