/*
 * Implements definitions that identify items, item objects built around a copy of a definition,
 * and the lists and sets that hold them. Sub-objects that an item owns through unique pointers are
 * deep-copied through copyOf in hand-written copy constructors and assignments, so a copy never
 * shares them with its source. Many setters pair a value with a has-flag or a written mask, so a
 * value put as empty or false stays distinct from one never put. Each Add and Insert appends a
 * copy and keeps duplicates.
 */
#include "ddrt/Objects.h"

#include <utility>

// Any value outside the listed enumerators falls through to "unknown".
const char* objectKindName(enumDDObjectKind kind) {
    switch (kind) {
    case DD_KIND_VARIABLE: return "variable";
    case DD_KIND_COMMAND: return "command";
    case DD_KIND_MENU: return "menu";
    case DD_KIND_EDIT_DISPLAY: return "edit display";
    case DD_KIND_METHOD: return "method";
    case DD_KIND_REFRESH: return "refresh";
    case DD_KIND_UNIT: return "unit";
    case DD_KIND_WRITE_AS_ONE: return "write as one";
    case DD_KIND_ARRAY: return "array";
    case DD_KIND_COLLECTION: return "collection";
    case DD_KIND_ITEM_ARRAY: return "item array";
    case DD_KIND_CONNECTION: return "connection";
    case DD_KIND_BLOCK: return "block";
    case DD_KIND_RECORD: return "record";
    case DD_KIND_VARIABLE_LIST: return "variable list";
    case DD_KIND_RESPONSE_CODES: return "response codes";
    }
    return "unknown";
}

namespace {

// Copies the pointee into a new T, and a null source stays null. The copy and the source therefore
// own separate objects.
template <typename T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& source) {
    return source ? std::make_unique<T>(*source) : nullptr;
}

}  // namespace

// --- persistent ------------------------------------------------------------

CDDPersistent::~CDDPersistent() = default;
// Always succeeds and writes ToString's text. Reading back is not supported at this level:
// Deserialize, FromString and Read all return false.
bool CDDPersistent::Serialize(std::string& out) const {
    out = ToString().str();
    return true;
}
bool CDDPersistent::Deserialize(const std::string&) { return false; }
bool CDDPersistent::FromString(const CStrPP&) { return false; }
// Puts ToString's text as is between the tags, so "a,b" becomes "<object>a,b</object>".
CStrPP CDDPersistent::ToXML() const {
    CStrPP xml("<object>");
    xml.AddStr(ToString());
    xml.AddStr("</object>");
    return xml;
}
bool CDDPersistent::Write(std::string& out) const { return Serialize(out); }
bool CDDPersistent::Read(const std::string&) { return false; }
int32_t CDDPersistent::getClassVersion() const { return 1; }

// --- definitions -------------------------------------------------------------

CDDNamedVariant::CDDNamedVariant() = default;
CDDNamedVariant::CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value)
    : CDDCommonVariant(value), name_(name) {}

CDDNamedVariantList::~CDDNamedVariantList() = default;
// Appends even when the name is already present, so a name can occur twice.
void CDDNamedVariantList::Add(const CStrPP& name, const CDDCommonVariant& value) { items_.emplace_back(name, value); }
// Both ends are null for an empty list, so a loop from getBegin to getEnd runs zero times. The
// pointers address the list's own items, so writing through them changes the list.
CDDNamedVariant* CDDNamedVariantList::getBegin() { return items_.empty() ? nullptr : items_.data(); }
CDDNamedVariant* CDDNamedVariantList::getEnd() { return items_.empty() ? nullptr : items_.data() + items_.size(); }

CDDDefinition::CDDDefinition() = default;
CDDDefinition::CDDDefinition(int32_t id, const CStrPP& name, enumDDObjectKind kind) : id_(id), name_(name), kind_(kind) {}
// Deep-copies the named parameters, so changing the copy's parameters leaves the source's
// untouched. A source without a parameter list yields a copy without one.
CDDDefinition::CDDDefinition(const CDDDefinition& other)
    : id_(other.id_), name_(other.name_), kind_(other.kind_), namedParameters_(copyOf(other.namedParameters_)) {}
CDDDefinition::CDDDefinition(CDDDefinition&& other) noexcept = default;
CDDDefinition& CDDDefinition::operator=(const CDDDefinition& other) {
    if (this != &other) {
        id_ = other.id_;
        name_ = other.name_;
        kind_ = other.kind_;
        namedParameters_ = copyOf(other.namedParameters_);
    }
    return *this;
}
// Creates the list on the first call, so asking for it writably makes an empty list.
CDDNamedVariantList* CDDDefinition::getNamedParameters() {
    if (namedParameters_ == nullptr) namedParameters_ = std::make_unique<CDDNamedVariantList>();
    return namedParameters_.get();
}
// Never allocates. Without a list it returns one static empty list shared by all such definitions,
// so callers never see null.
const CDDNamedVariantList* CDDDefinition::getNamedParameters() const {
    static const CDDNamedVariantList none;
    return namedParameters_ != nullptr ? namedParameters_.get() : &none;
}
CDDDefinition& CDDDefinition::operator=(CDDDefinition&& other) noexcept = default;
namespace {
// One observer serves the whole program. Every definition's destructor calls it, including for
// copies held in lists, temporaries and moved-from definitions.
CDDDefinition::DestructionObserver destructionObserver = nullptr;
}
void CDDDefinition::setDestructionObserver(DestructionObserver observer) { destructionObserver = observer; }
CDDDefinition::~CDDDefinition() {
    if (destructionObserver != nullptr) destructionObserver(*this);
}

CDDDefinitionList::CDDDefinitionList() = default;
CDDDefinitionList::~CDDDefinitionList() = default;
// Keeps a copy of the definition along with both numbers, unlike the data-item and menu-item
// lists, whose Add ignores them.
void CDDDefinitionList::Add(const CDDDefinition& definition, int32_t first, int32_t second) {
    entries_.push_back(Entry{definition, first, second});
}

CDDDefinitionSet::CDDDefinitionSet() = default;
CDDDefinitionSet::~CDDDefinitionSet() = default;
void CDDDefinitionSet::Insert(const CDDDefinition& definition) { items_.push_back(definition); }
// Joins the names with commas, adding a comma only once the text so far is non-empty. So names "",
// "" and "c" give "c", while "a", "" and "c" give "a,,c".
CStrPP CDDDefinitionSet::ToString() const {
    CStrPP text;
    for (const CDDDefinition& definition : items_) {
        if (text.Length() > 0) text.AddStr(",");
        text.AddStr(definition.getName());
    }
    return text;
}
// Returns 1 here, while CDDTransactionRef returns 2.
int32_t CDDDefinitionSet::getClassType() const { return 1; }

CDDVariableDefinitionSet::CDDVariableDefinitionSet() = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() = default;
void CDDVariableDefinitionSet::Insert(const CDDDefinition& definition) { items_.push_back(definition); }

// --- item objects --------------------------------------------------------------

CDDObject::CDDObject(const CDDDefinition& definition) : definition_(definition) {}
CDDObject::CDDObject(const CDDObject& other) = default;
CDDObject::~CDDObject() = default;
// Both return pointers into this object's own definition, which stay valid only as long as the
// object lives.
const CDDDefinition* CDDObject::getcDefinition() const { return &definition_; }
CDDDefinition* CDDObject::getDefinition() { return &definition_; }
void CDDObject::putAttributesAvailable(bool available) { attributesAvailable_ = available; }
// The flag marks the label as put, so an empty label put on purpose differs from no label.
void CDDObject::putLabel(const CStrPP& label) {
    label_ = label;
    hasLabel_ = true;
}
void CDDObject::putHelp(const CStrPP& help) {
    help_ = help;
    hasHelp_ = true;
}

CDDClassFlags::~CDDClassFlags() = default;
// Indexes outside 0 to kClassFlagCount - 1 are ignored. The written mask gets the bit whether the
// value is true or false, so getMask together with writtenMask tells a flag put to false from one
// never put.
void CDDClassFlags::putClassInfo(enumDDVariableClassType index, bool value) {
    if (index < 0 || index >= kClassFlagCount) return;
    const uint32_t bit = 1u << index;
    flags_ = value ? (flags_ | bit) : (flags_ & ~bit);
    written_ |= bit;
}
// Out-of-range indexes read as false.
bool CDDClassFlags::getClassInfo(enumDDVariableClassType index) const {
    return index >= 0 && index < kClassFlagCount && ((flags_ >> index) & 1u) != 0;
}
uint32_t CDDClassFlags::getMask() const { return flags_; }
uint32_t CDDClassFlags::writtenMask() const { return written_; }

CDDEnumerator::CDDEnumerator() = default;
CDDEnumerator::~CDDEnumerator() = default;
CDDBitEnumerator::CDDBitEnumerator(DDLong mask) : mask_(mask) {}
CDDBitEnumerator::~CDDBitEnumerator() = default;
CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& value) : value_(value) {}
CDDDedicatedValue::~CDDDedicatedValue() = default;

CDDType::CDDType(enumDDVariableType type) : type_(type) {}
CDDType::CDDType(const CDDType& other) = default;
CDDType::~CDDType() = default;
namespace {
// Range indexes run from 0 to 255; putMinValues and putMaxValues ignore any others.
constexpr int32_t kMaxRanges = 256;
}
// Grows the list to range + 1 entries, so putMinValues(3, v) on an empty type leaves entries 0 to
// 2 default-constructed. The min and max of an entry are put separately.
void CDDType::putMinValues(int32_t range, const CDDCommonVariant& value) {
    if (range < 0 || range >= kMaxRanges) return;
    if (ranges_.size() <= static_cast<std::size_t>(range)) ranges_.resize(static_cast<std::size_t>(range) + 1);
    ranges_[static_cast<std::size_t>(range)].min = value;
}
void CDDType::putMaxValues(int32_t range, const CDDCommonVariant& value) {
    if (range < 0 || range >= kMaxRanges) return;
    if (ranges_.size() <= static_cast<std::size_t>(range)) ranges_.resize(static_cast<std::size_t>(range) + 1);
    ranges_[static_cast<std::size_t>(range)].max = value;
}
void CDDType::putDefaultValue(const CDDCommonVariant& value) {
    defaultValue_ = value;
    hasDefault_ = true;
}

CDDVariable::CDDVariable(const CDDDefinition& definition) : CDDObject(definition) {}
// Deep-copies the type and the six edit, read and write actions, so the copy's can be changed or
// replaced on their own.
CDDVariable::CDDVariable(const CDDVariable& other)
    : CDDObject(other),
      class_(other.class_),
      type_(copyOf(other.type_)),
      read_(other.read_),
      write_(other.write_),
      hasConstantUnit_(other.hasConstantUnit_),
      constantUnit_(other.constantUnit_),
      preEdit_(copyOf(other.preEdit_)),
      postEdit_(copyOf(other.postEdit_)),
      preRead_(copyOf(other.preRead_)),
      postRead_(copyOf(other.postRead_)),
      preWrite_(copyOf(other.preWrite_)),
      postWrite_(copyOf(other.postWrite_)) {}
CDDVariable::~CDDVariable() = default;
// Takes ownership of the pointer and deletes any type held before; passing null clears it.
void CDDVariable::setTypeInfo(CDDType* type) { type_.reset(type); }
// Only READ and WRITE are stored. Any other handling is ignored here and reads as false in
// getHandling.
void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool value) {
    if (handling == DD_HANDLING_READ) read_ = value;
    if (handling == DD_HANDLING_WRITE) write_ = value;
}
bool CDDVariable::getHandling(enumDDVariableHandlingType handling) const {
    return handling == DD_HANDLING_READ ? read_ : (handling == DD_HANDLING_WRITE ? write_ : false);
}
void CDDVariable::putConstantUnit(const CStrPP& unit) {
    constantUnit_ = unit;
    hasConstantUnit_ = true;
}

CDDReference::CDDReference() = default;
// Copies the referenced definition, and null stays null, so two references never share one
// definition.
CDDReference::CDDReference(const CDDReference& other) : definition_(copyOf(other.definition_)) {}
CDDReference& CDDReference::operator=(const CDDReference& other) {
    if (this != &other) definition_ = copyOf(other.definition_);
    return *this;
}
CDDReference::~CDDReference() = default;
void CDDReference::putDefinition(const CDDDefinition& definition) { definition_ = std::make_unique<CDDDefinition>(definition); }

CDDDataItem::CDDDataItem() = default;
CDDDataItem::~CDDDataItem() = default;
CDDDataItemList::CDDDataItemList() = default;
CDDDataItemList::~CDDDataItemList() = default;
// The two numbers are ignored; only the item is stored.
void CDDDataItemList::Add(const CDDDataItem& item, int32_t, int32_t) { items_.push_back(item); }

CDDTransaction::CDDTransaction(int32_t number) : number_(number) {}
// Copies the request and the reply, each of which may be null, so a copied transaction owns its
// own.
CDDTransaction::CDDTransaction(const CDDTransaction& other)
    : number_(other.number_), request_(copyOf(other.request_)), reply_(copyOf(other.reply_)) {}
CDDTransaction& CDDTransaction::operator=(const CDDTransaction& other) {
    if (this != &other) {
        number_ = other.number_;
        request_ = copyOf(other.request_);
        reply_ = copyOf(other.reply_);
    }
    return *this;
}
CDDTransaction::~CDDTransaction() = default;

CDDTransactionSet::CDDTransactionSet() = default;
CDDTransactionSet::~CDDTransactionSet() = default;
void CDDTransactionSet::Insert(const CDDTransaction& transaction) { items_.push_back(transaction); }

CDDTransactionRef::CDDTransactionRef(int32_t number, const CDDDefinition& command) : number_(number), command_(command) {}
CDDTransactionRef::~CDDTransactionRef() = default;
// Gives the command name, then "#", then the number in decimal, so number 3 of a command named cmd
// gives "cmd#3".
CStrPP CDDTransactionRef::ToString() const {
    CStrPP text = command_.getName();
    text.AddStr("#");
    text.AddStr(CDDCommonVariant(number_).getString());
    return text;
}
int32_t CDDTransactionRef::getClassType() const { return 2; }

CDDIndex::CDDIndex(DDLong index) : value_(index) {}
CDDIndex::~CDDIndex() = default;
CDDSlot::CDDSlot(DDLong slot) : value_(slot) {}
CDDSlot::~CDDSlot() = default;

CDDBlock::CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind) : CDDObject(definition), blockKind_(kind) {}
CDDBlock::CDDBlock(const CDDBlock& other) = default;
CDDBlock::~CDDBlock() = default;

CDDCommand::CDDCommand(const CDDDefinition& definition) : CDDObject(definition) {}
// Deep-copies the block, slot, index and transactions, while operation_ is copied by value.
CDDCommand::CDDCommand(const CDDCommand& other)
    : CDDObject(other),
      block_(copyOf(other.block_)),
      slot_(copyOf(other.slot_)),
      index_(copyOf(other.index_)),
      operation_(other.operation_),
      transactions_(copyOf(other.transactions_)) {}
CDDCommand::~CDDCommand() = default;
void CDDCommand::putBlock(const CDDBlock& block) { block_ = std::make_unique<CDDBlock>(block); }

CDDMenuItem::CDDMenuItem() = default;
CDDMenuItem::CDDMenuItem(const CDDDefinition& definition) : definition_(std::make_unique<CDDDefinition>(definition)) {}
CDDMenuItem::CDDMenuItem(const CDDMenuItem& other)
    : definition_(copyOf(other.definition_)),
      qualifications_(other.qualifications_),
      description_(other.description_),
      help_(other.help_),
      hasDescription_(other.hasDescription_),
      hasHelp_(other.hasHelp_) {}
CDDMenuItem& CDDMenuItem::operator=(const CDDMenuItem& other) {
    if (this != &other) {
        definition_ = copyOf(other.definition_);
        qualifications_ = other.qualifications_;
        description_ = other.description_;
        help_ = other.help_;
        hasDescription_ = other.hasDescription_;
        hasHelp_ = other.hasHelp_;
    }
    return *this;
}
CDDMenuItem::~CDDMenuItem() = default;
// Bits 0 to 31 hold the qualifications. Values outside that range are ignored here and read as
// false in getQualification, which keeps every shift within the 32-bit mask.
void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qualification, bool value) {
    if (qualification < 0 || qualification >= 32) return;
    const uint32_t bit = 1u << qualification;
    qualifications_ = value ? (qualifications_ | bit) : (qualifications_ & ~bit);
}
bool CDDMenuItem::getQualification(enumDDMenuItemQualificationType qualification) const {
    return qualification >= 0 && qualification < 32 && ((qualifications_ >> qualification) & 1u) != 0;
}
void CDDMenuItem::putDefinition(const CDDDefinition& definition) { definition_ = std::make_unique<CDDDefinition>(definition); }

CDDMenuItemList::CDDMenuItemList() = default;
CDDMenuItemList::~CDDMenuItemList() = default;
void CDDMenuItemList::Add(const CDDMenuItem& item, int32_t, int32_t) { items_.push_back(item); }

CDDMenu::CDDMenu(const CDDDefinition& definition) : CDDObject(definition) {}
// Deep-copies the item list and the four actions. access_ and hasAccess_ are copied together, so
// the flag keeps matching the value.
CDDMenu::CDDMenu(const CDDMenu& other)
    : CDDObject(other),
      access_(other.access_),
      hasAccess_(other.hasAccess_),
      items_(copyOf(other.items_)),
      preRead_(copyOf(other.preRead_)),
      postRead_(copyOf(other.postRead_)),
      preWrite_(copyOf(other.preWrite_)),
      postWrite_(copyOf(other.postWrite_)) {}
CDDMenu::~CDDMenu() = default;

CDDMethod::CDDMethod(const CDDDefinition& definition) : CDDObject(definition) {}
CDDMethod::CDDMethod(const CDDMethod& other) = default;
CDDMethod::~CDDMethod() = default;

CDDMember::CDDMember(const CStrPP& name) : name_(name) {}
CDDMember::CDDMember(const CDDMember& other)
    : name_(other.name_), definition_(copyOf(other.definition_)), description_(other.description_), help_(other.help_) {}
CDDMember& CDDMember::operator=(const CDDMember& other) {
    if (this != &other) {
        name_ = other.name_;
        definition_ = copyOf(other.definition_);
        description_ = other.description_;
        help_ = other.help_;
    }
    return *this;
}
CDDMember::~CDDMember() = default;
void CDDMember::putDefinition(const CDDDefinition& definition) { definition_ = std::make_unique<CDDDefinition>(definition); }

CDDMemberSet::CDDMemberSet() = default;
CDDMemberSet::~CDDMemberSet() = default;
void CDDMemberSet::Add(const CDDMember& member) { items_.push_back(member); }
// Searches linearly and compares by text, so with duplicate names the first one added wins. The
// result points into the set and is null when no name matches.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (CDDMember& member : items_) {
        if (member.getName() == name) return &member;
    }
    return nullptr;
}

CDDCollection::CDDCollection(const CDDDefinition& definition) : CDDObject(definition) {}
// Copies the member set, so a copied collection's members can change independently of the
// source's.
CDDCollection::CDDCollection(const CDDCollection& other) : CDDObject(other), members_(copyOf(other.members_)) {}
CDDCollection::~CDDCollection() = default;

CDDUnit::CDDUnit(const CDDDefinition& definition) : CDDObject(definition) {}
CDDUnit::CDDUnit(const CDDUnit& other) : CDDObject(other), unit_(copyOf(other.unit_)), reread_(copyOf(other.reread_)) {}
CDDUnit::~CDDUnit() = default;
void CDDUnit::putUnit(const CDDDefinition& unitVariable) { unit_ = std::make_unique<CDDDefinition>(unitVariable); }

// --- locals collection ---------------------------------------------------------

CVBCollection::CVBCollection() = default;
CVBCollection::~CVBCollection() = default;
// The key comes second among the arguments but first in the stored pair. A key already present is
// kept, so find then returns the value added first.
void CVBCollection::Add(const CDDCommonVariant& item, const CStrPP& key) { items_.emplace_back(key, item); }
// Compares keys by text and returns the first match, or null when no key matches.
const CDDCommonVariant* CVBCollection::find(const CStrPP& key) const {
    for (const auto& entry : items_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}
