// Object model of the device-description runtime library.
//
// Ownership: a setter that takes a pointer adopts the object (and deletes the
// one it held); Add, Insert and the put operations copy; a getter that gives a
// pointer gives a part of the object it is called on. Every object is deleted
// through its virtual destructor, and every object can be copied, so that a
// host can keep what the plug-in fills in.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ddrt/Codes.h"
#include "ddrt/CommonVariant.h"
#include "ddrt/StrPP.h"

// ---------------------------------------------------------------------------
// Persistent base of the sets and references handed to a host at build time.

class CDDPersistent {
public:
    virtual ~CDDPersistent();
    virtual bool Serialize(std::string& out) const;  // writes ToString()
    virtual bool Deserialize(const std::string& in);  // not supported: false
    // Pure: each concrete persistent class supplies its own text, and Serialize and Write emit
    // that text, so this is the only textual form a host receives.
    virtual CStrPP ToString() const = 0;
    virtual bool FromString(const CStrPP& text);      // not supported: false
    virtual CStrPP ToXML() const;
    virtual bool Write(std::string& out) const;       // same as Serialize
    virtual bool Read(const std::string& in);         // not supported: false
    // Pure: a host that holds only a CDDPersistent pointer reads this value to branch on the
    // concrete class.
    virtual int32_t getClassType() const = 0;
    virtual int32_t getClassVersion() const;
};

// ---------------------------------------------------------------------------
// Definitions.

class CDDNamedVariant : public CDDCommonVariant {
public:
    CDDNamedVariant();
    // Because the type derives from CDDCommonVariant, a named variant can be passed wherever a
    // plain variant is expected; getName gives the extra name carried beside the value.
    CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value);
    // Defaulted: a copy runs CDDCommonVariant's own copy constructor for the value part and then
    // copies name_.
    CDDNamedVariant(const CDDNamedVariant&) = default;
    CDDNamedVariant(CDDNamedVariant&&) noexcept = default;
    CDDNamedVariant& operator=(const CDDNamedVariant&) = default;
    CDDNamedVariant& operator=(CDDNamedVariant&&) noexcept = default;
    const CStrPP& getName() const { return name_; }

private:
    CStrPP name_;
};

// Elements are stored contiguously: the second follows the first directly.
class CDDNamedVariantList {
public:
    CDDNamedVariantList() = default;
    CDDNamedVariantList(const CDDNamedVariantList&) = default;
    CDDNamedVariantList(CDDNamedVariantList&&) noexcept = default;
    CDDNamedVariantList& operator=(const CDDNamedVariantList&) = default;
    CDDNamedVariantList& operator=(CDDNamedVariantList&&) noexcept = default;
    virtual ~CDDNamedVariantList();
    // items_ is a std::vector, so any growth an Add causes moves the elements; pointers from
    // getBegin, getEnd or at that were taken before an Add must not be used after it.
    void Add(const CStrPP& name, const CDDCommonVariant& value);
    CDDNamedVariant* getBegin();  // null when empty
    // Pairs with getBegin for pointer iteration over the contiguous storage.
    CDDNamedVariant* getEnd();
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    // std::vector::at checks bounds, so an index outside 0..size()-1 throws std::out_of_range
    // instead of reading past the end; a negative index such as −1 converts to a huge size_t and
    // throws the same way.
    const CDDNamedVariant& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDNamedVariant> items_;
};

class CDDDefinition {
public:
    CDDDefinition();  // the empty definition: ID 0, no name
    // An item's identity is a numeric ID, a name and an object kind; objects, references, lists
    // and sets each keep their own CDDDefinition by value or through a unique_ptr, never a pointer
    // shared with another holder.
    CDDDefinition(int32_t id, const CStrPP& name, enumDDObjectKind kind);
    // The copy and move operations are written out because namedParameters_ is a unique_ptr, which
    // would make the implicit copy operations deleted.
    CDDDefinition(const CDDDefinition& other);
    CDDDefinition(CDDDefinition&& other) noexcept;
    CDDDefinition& operator=(const CDDDefinition& other);
    CDDDefinition& operator=(CDDDefinition&& other) noexcept;
    virtual ~CDDDefinition();

    int32_t getID() const { return id_; }
    const CStrPP& getName() const { return name_; }
    // Returns the same field as getName.
    const CStrPP& name() const { return name_; }
    enumDDObjectKind getKind() const { return kind_; }
    // Few definitions carry parameters: the list is made when first asked
    // for to change; until then the const form gives an empty list.
    CDDNamedVariantList* getNamedParameters();
    // namedParameters_ is not mutable, so this const form cannot create the list; reading
    // parameters through a const definition never allocates.
    const CDDNamedVariantList* getNamedParameters() const;

    // Called as each definition is destroyed (null: nobody is told); lets a
    // host or a test see when and in which order definitions die.
    using DestructionObserver = void (*)(const CDDDefinition& dying);
    // Static, so one observer serves every definition in the process rather than a single object.
    static void setDestructionObserver(DestructionObserver observer);

private:
    int32_t id_ = 0;
    CStrPP name_;
    enumDDObjectKind kind_ = DD_KIND_VARIABLE;
    // Stays null until the non-const getNamedParameters first creates it, so a definition without
    // parameters holds no list.
    std::unique_ptr<CDDNamedVariantList> namedParameters_;
};

// Ordered list of definitions, each with the two list arguments given to Add.
class CDDDefinitionList {
public:
    // One Add call kept whole: the definition copy plus the two integers, stored as given.
    struct Entry {
        CDDDefinition definition;
        int32_t first;
        int32_t second;
    };
    CDDDefinitionList();
    virtual ~CDDDefinitionList();
    // The definition is copied into a new Entry, so the caller's object stays separate from the
    // list.
    void Add(const CDDDefinition& definition, int32_t first, int32_t second);
    int32_t size() const { return static_cast<int32_t>(entries_.size()); }
    const Entry& at(int32_t i) const { return entries_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<Entry> entries_;
};

// Keeps insertion order and repeats.
class CDDDefinitionSet : public CDDPersistent {
public:
    CDDDefinitionSet();
    ~CDDDefinitionSet() override;
    void Insert(const CDDDefinition& definition);
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    const CDDDefinition& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }
    // Supplies the text that Serialize and Write emit for this set.
    CStrPP ToString() const override;
    int32_t getClassType() const override;

private:
    std::vector<CDDDefinition> items_;
};

// Unlike CDDDefinitionSet it is not a CDDPersistent, so it has no text form and no class type;
// CDDUnit holds one as its reread set.
class CDDVariableDefinitionSet {
public:
    CDDVariableDefinitionSet();
    virtual ~CDDVariableDefinitionSet();
    void Insert(const CDDDefinition& definition);
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    const CDDDefinition& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDDefinition> items_;
};

// ---------------------------------------------------------------------------
// Item objects.

class CDDObject {
public:
    // Every item object starts from a copy of a definition; the default member values mark
    // attributes, label and help as absent until their put calls.
    explicit CDDObject(const CDDDefinition& definition);
    // Objects are copied only by construction, which each subclass's clone uses; assignment is
    // deleted, so data of one kind cannot be assigned through a base reference onto an object of
    // another kind.
    CDDObject(const CDDObject& other);
    CDDObject& operator=(const CDDObject&) = delete;
    virtual ~CDDObject();

    virtual enumDDObjectKind objectKind() const = 0;
    // Polymorphic copy: each subclass returns new T(*this), so the caller owns the result and
    // deletes it through this base, whose destructor is virtual.
    virtual CDDObject* clone() const = 0;

    // Virtual, unlike the non-const getDefinition, so a subclass may answer here; on a const
    // object this is the only way to reach the definition.
    virtual const CDDDefinition* getcDefinition() const;
    CDDDefinition* getDefinition();

    void putAttributesAvailable(bool available);
    bool getAttributesAvailable() const { return attributesAvailable_; }

    void putLabel(const CStrPP& label);
    const CStrPP& getLabel() const { return label_; }
    // Tells an unset label apart from one set to empty text, which getLabel alone cannot do.
    bool hasLabel() const { return hasLabel_; }
    void putHelp(const CStrPP& help);
    const CStrPP& getHelp() const { return help_; }
    bool hasHelp() const { return hasHelp_; }

private:
    CDDDefinition definition_;
    bool attributesAvailable_ = false;
    bool hasLabel_ = false;
    bool hasHelp_ = false;
    CStrPP label_;
    CStrPP help_;
};

// Two bit masks over flag indices 0..18: flags_ holds the values and written_ records which
// indices were ever put, so a flag set to false explicitly differs from one never touched.
class CDDClassFlags {
public:
    virtual ~CDDClassFlags();
    void putClassInfo(enumDDVariableClassType index, bool value);  // indices outside 0..18 are ignored
    bool getClassInfo(enumDDVariableClassType index) const;
    uint32_t getMask() const;     // bit i: flag i set
    // Example: putClassInfo(3, false) then putClassInfo(5, true) gives getMask() = 1<<5 = 32 and
    // writtenMask() = (1<<3)|(1<<5) = 40.
    uint32_t writtenMask() const;  // bit i: flag i written at least once

private:
    uint32_t flags_ = 0;
    uint32_t written_ = 0;
};

// Empty subclasses: variable flags and method flags share CDDClassFlags' storage and rules but
// remain distinct types.
class CDDVariableClass : public CDDClassFlags {};
class CDDMethodClass : public CDDClassFlags {};

class CDDEnumerator {
public:
    CDDEnumerator();
    CDDEnumerator(const CDDEnumerator&) = default;
    CDDEnumerator(CDDEnumerator&&) noexcept = default;
    CDDEnumerator& operator=(const CDDEnumerator&) = default;
    CDDEnumerator& operator=(CDDEnumerator&&) noexcept = default;
    virtual ~CDDEnumerator();
    // Stored as given, as a 32-bit DDLong; nothing here checks it against the type's enum index
    // limits.
    void putValue(DDLong value) { value_ = value; }
    DDLong getValue() const { return value_; }
    void putDescription(const CStrPP& text) { description_ = text; }
    const CStrPP& getDescription() const { return description_; }
    void putHelp(const CStrPP& text) { help_ = text; }
    const CStrPP& getHelp() const { return help_; }

private:
    DDLong value_ = 0;
    CStrPP description_;
    CStrPP help_;
};

class CDDBitEnumerator {
public:
    // The mask is fixed at construction, since there is no putMask; a bit enumerator for another
    // mask must be built anew.
    explicit CDDBitEnumerator(DDLong mask = 0);
    CDDBitEnumerator(const CDDBitEnumerator&) = default;
    CDDBitEnumerator(CDDBitEnumerator&&) noexcept = default;
    CDDBitEnumerator& operator=(const CDDBitEnumerator&) = default;
    CDDBitEnumerator& operator=(CDDBitEnumerator&&) noexcept = default;
    virtual ~CDDBitEnumerator();
    DDLong getMask() const { return mask_; }
    void putDescription(const CStrPP& text) { description_ = text; }
    const CStrPP& getDescription() const { return description_; }
    void putHelp(const CStrPP& text) { help_ = text; }
    const CStrPP& getHelp() const { return help_; }
    // Keeps a copy of the method definition; until this is called, getMethod returns the empty
    // definition from CDDDefinition's default constructor.
    void putMethod(const CDDDefinition& method) { method_ = method; }
    const CDDDefinition& getMethod() const { return method_; }

private:
    DDLong mask_;
    CStrPP description_;
    CStrPP help_;
    CDDDefinition method_;
};

class CDDDedicatedValue {
public:
    // As with the bit enumerator's mask, the value is set only here; description and help can be
    // put later.
    explicit CDDDedicatedValue(const CDDCommonVariant& value = CDDCommonVariant());
    CDDDedicatedValue(const CDDDedicatedValue&) = default;
    CDDDedicatedValue(CDDDedicatedValue&&) noexcept = default;
    CDDDedicatedValue& operator=(const CDDDedicatedValue&) = default;
    CDDDedicatedValue& operator=(CDDDedicatedValue&&) noexcept = default;
    virtual ~CDDDedicatedValue();
    const CDDCommonVariant& getValue() const { return value_; }
    void putDescription(const CStrPP& text) { description_ = text; }
    const CStrPP& getDescription() const { return description_; }
    void putHelp(const CStrPP& text) { help_ = text; }
    const CStrPP& getHelp() const { return help_; }

private:
    CDDCommonVariant value_;
    CStrPP description_;
    CStrPP help_;
};

// A list that copies what is added, in call order.
template <typename T>
class CDDCopyList {
public:
    virtual ~CDDCopyList() = default;
    // push_back from a const reference copies, so later changes to the caller's item do not reach
    // the list.
    void Add(const T& item) { items_.push_back(item); }
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    // Checked access: an index outside 0..size()-1 throws std::out_of_range.
    const T& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<T> items_;
};

// Named subclasses give each set a distinct type while they share CDDCopyList's append and index
// behaviour.
class CDDEnumeratorSet : public CDDCopyList<CDDEnumerator> {};
class CDDBitEnumeratorSet : public CDDCopyList<CDDBitEnumerator> {};
class CDDDedicatedValueSet : public CDDCopyList<CDDDedicatedValue> {};

class CDDType {
public:
    // The minimum and maximum of one range number, held together in one entry of ranges_.
    struct Range {
        CDDCommonVariant min;
        CDDCommonVariant max;
    };
    // The variable type is fixed here; no setter changes it later.
    explicit CDDType(enumDDVariableType type);
    CDDType(const CDDType& other);
    // Assignment is deleted, so a CDDType is copied only by construction.
    CDDType& operator=(const CDDType&) = delete;
    virtual ~CDDType();

    enumDDVariableType getType() const { return type_; }
    void putSize(int32_t size) { size_ = size; }
    int32_t getSize() const { return size_; }
    void putScalingFactor(double factor) { scalingFactor_ = factor; }
    double getScalingFactor() const { return scalingFactor_; }
    void putDisplayFormat(const CStrPP& format) { displayFormat_ = format; }
    const CStrPP& getDisplayFormat() const { return displayFormat_; }
    void putEditFormat(const CStrPP& format) { editFormat_ = format; }
    const CStrPP& getEditFormat() const { return editFormat_; }
    // Stored as given and kept apart from ranges_, so it need not match getRanges().size().
    void putMaxRangeNo(int32_t n) { maxRangeNo_ = n; }
    int32_t getMaxRangeNo() const { return maxRangeNo_; }
    // Range indices 0..255; others are ignored.
    void putMinValues(int32_t range, const CDDCommonVariant& value);
    // The same index rule as putMinValues applies; this fills the max side of the Range entry for
    // that range number.
    void putMaxValues(int32_t range, const CDDCommonVariant& value);
    const std::vector<Range>& getRanges() const { return ranges_; }
    void putDefaultValue(const CDDCommonVariant& value);
    const CDDCommonVariant& getDefaultValue() const { return defaultValue_; }
    // Tells whether putDefaultValue was called, which getDefaultValue cannot show because it
    // always returns a value.
    bool hasDefaultValue() const { return hasDefault_; }
    void putMaxEnumIndex(DDLong index) { maxEnumIndex_ = index; }
    DDLong getMaxEnumIndex() const { return maxEnumIndex_; }
    void putMaxBitEnumIndex(DDLong index) { maxBitEnumIndex_ = index; }
    DDLong getMaxBitEnumIndex() const { return maxBitEnumIndex_; }
    // The non-const getters return pointers to members, never null, for filling in; the const
    // forms below read the same sets.
    CDDEnumeratorSet* getEnumeratorSet() { return &enumerators_; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &bitEnumerators_; }
    CDDDedicatedValueSet* getDedicatedValues() { return &dedicatedValues_; }
    const CDDEnumeratorSet& enumerators() const { return enumerators_; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return bitEnumerators_; }
    const CDDDedicatedValueSet& dedicatedValues() const { return dedicatedValues_; }

private:
    enumDDVariableType type_;
    int32_t size_ = 0;
    // A factor of 1.0 leaves the value unchanged when multiplied, and a type keeps it unless
    // putScalingFactor is called.
    double scalingFactor_ = 1.0;
    CStrPP displayFormat_;
    CStrPP editFormat_;
    // Holds −1 until putMaxRangeNo is called.
    int32_t maxRangeNo_ = -1;
    std::vector<Range> ranges_;
    CDDCommonVariant defaultValue_;
    bool hasDefault_ = false;
    DDLong maxEnumIndex_ = 0;
    DDLong maxBitEnumIndex_ = 0;
    CDDEnumeratorSet enumerators_;
    CDDBitEnumeratorSet bitEnumerators_;
    CDDDedicatedValueSet dedicatedValues_;
};

class CDDVariable : public CDDObject {
public:
    explicit CDDVariable(const CDDDefinition& definition);
    // Written out because type_ and the six action lists are unique_ptrs, which make the implicit
    // copy deleted.
    CDDVariable(const CDDVariable& other);
    ~CDDVariable() override;
    enumDDObjectKind objectKind() const override { return DD_KIND_VARIABLE; }
    CDDObject* clone() const override { return new CDDVariable(*this); }

    // Points to a member, so it is never null and lives as long as the variable.
    CDDVariableClass* getClass() { return &class_; }
    const CDDVariableClass& classFlags() const { return class_; }
    void setTypeInfo(CDDType* type);
    // Null until setTypeInfo is called; callers must check it before use.
    CDDType* getTypeInfo() { return type_.get(); }
    const CDDType* typeInfo() const { return type_.get(); }
    // read_ and write_ are separate bools, so a variable can be readable and writable at the same
    // time.
    void putHandling(enumDDVariableHandlingType handling, bool value);
    bool getHandling(enumDDVariableHandlingType handling) const;
    void putConstantUnit(const CStrPP& unit);
    const CStrPP& getConstantUnit() const { return constantUnit_; }
    bool hasConstantUnit() const { return hasConstantUnit_; }

    // Each setter adopts its list through unique_ptr::reset and deletes the one held before;
    // passing null removes the list.
    void setPreEditActions(CDDDefinitionList* list) { preEdit_.reset(list); }
    void setPostEditActions(CDDDefinitionList* list) { postEdit_.reset(list); }
    void setPreReadActions(CDDDefinitionList* list) { preRead_.reset(list); }
    void setPostReadActions(CDDDefinitionList* list) { postRead_.reset(list); }
    void setPreWriteActions(CDDDefinitionList* list) { preWrite_.reset(list); }
    void setPostWriteActions(CDDDefinitionList* list) { postWrite_.reset(list); }
    // Null when no list was set, which lets a host tell "no actions" apart from an empty list.
    const CDDDefinitionList* getPreEditActions() const { return preEdit_.get(); }
    const CDDDefinitionList* getPostEditActions() const { return postEdit_.get(); }
    const CDDDefinitionList* getPreReadActions() const { return preRead_.get(); }
    const CDDDefinitionList* getPostReadActions() const { return postRead_.get(); }
    const CDDDefinitionList* getPreWriteActions() const { return preWrite_.get(); }
    const CDDDefinitionList* getPostWriteActions() const { return postWrite_.get(); }

private:
    CDDVariableClass class_;
    std::unique_ptr<CDDType> type_;
    bool read_ = false;
    bool write_ = false;
    bool hasConstantUnit_ = false;
    CStrPP constantUnit_;
    std::unique_ptr<CDDDefinitionList> preEdit_, postEdit_, preRead_, postRead_, preWrite_, postWrite_;
};

class CDDReference {
public:
    CDDReference();
    // Written out because definition_ is a unique_ptr; a moved-from reference is left with a null
    // definition.
    CDDReference(const CDDReference& other);
    CDDReference(CDDReference&& other) noexcept = default;
    CDDReference& operator=(const CDDReference& other);
    CDDReference& operator=(CDDReference&& other) noexcept = default;
    virtual ~CDDReference();
    void putDefinition(const CDDDefinition& definition);
    // Null until putDefinition is called.
    const CDDDefinition* getDefinition() const { return definition_.get(); }

private:
    std::unique_ptr<CDDDefinition> definition_;
};

class CDDDataItem {
public:
    CDDDataItem();
    CDDDataItem(const CDDDataItem&) = default;
    CDDDataItem(CDDDataItem&&) noexcept = default;
    CDDDataItem& operator=(const CDDDataItem&) = default;
    CDDDataItem& operator=(CDDDataItem&&) noexcept = default;
    virtual ~CDDDataItem();
    void putKind(enumDDDataItemType kind) { kind_ = kind; }
    enumDDDataItemType getKind() const { return kind_; }
    // Points to the member reference, never null; fill it through putDefinition.
    CDDReference* getReference() { return &reference_; }
    const CDDReference& reference() const { return reference_; }
    // Presence is a separate flag, so a mask of 0 still counts: putMask(0) gives getMask() = 0 and
    // hasMask() = true.
    void putMask(DDLong mask) { mask_ = mask; hasMask_ = true; }
    DDLong getMask() const { return mask_; }
    bool hasMask() const { return hasMask_; }
    // As with the mask, a constant is marked present even when the value put is an empty variant.
    void putConstantValue(const CDDCommonVariant& value) { constant_ = value; hasConstant_ = true; }
    const CDDCommonVariant& getConstantValue() const { return constant_; }
    bool hasConstantValue() const { return hasConstant_; }

private:
    enumDDDataItemType kind_ = DD_DATA_CONSTANT;
    CDDReference reference_;
    DDLong mask_ = 0;
    bool hasMask_ = false;
    CDDCommonVariant constant_;
    bool hasConstant_ = false;
};

// Unlike CDDDefinitionList, items_ has no place for the two integers passed to Add, so at()
// returns only the item.
class CDDDataItemList {
public:
    CDDDataItemList();
    virtual ~CDDDataItemList();
    void Add(const CDDDataItem& item, int32_t first, int32_t second);
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    const CDDDataItem& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDDataItem> items_;
};

class CDDTransaction {
public:
    // The number is fixed at construction; the request and reply lists start null.
    explicit CDDTransaction(int32_t number = 0);
    CDDTransaction(const CDDTransaction& other);
    CDDTransaction(CDDTransaction&& other) noexcept = default;
    CDDTransaction& operator=(const CDDTransaction& other);
    CDDTransaction& operator=(CDDTransaction&& other) noexcept = default;
    virtual ~CDDTransaction();
    int32_t getNumber() const { return number_; }
    // Adopts the list and deletes the one it replaces; getRequest and getReply stay null until
    // these are called.
    void setRequest(CDDDataItemList* list) { request_.reset(list); }
    void setReply(CDDDataItemList* list) { reply_.reset(list); }
    CDDDataItemList* getRequest() { return request_.get(); }
    CDDDataItemList* getReply() { return reply_.get(); }
    const CDDDataItemList* request() const { return request_.get(); }
    const CDDDataItemList* reply() const { return reply_.get(); }

private:
    int32_t number_;
    std::unique_ptr<CDDDataItemList> request_;
    std::unique_ptr<CDDDataItemList> reply_;
};

class CDDTransactionSet {
public:
    CDDTransactionSet();
    virtual ~CDDTransactionSet();
    // Inserts a copy; the set then owns its own transaction and that transaction's lists.
    void Insert(const CDDTransaction& transaction);
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    const CDDTransaction& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDTransaction> items_;
};

class CDDTransactionRef : public CDDPersistent {
public:
    // Keeps the transaction number together with a copy of the command definition; as a
    // CDDPersistent it can be handed to a host as text.
    CDDTransactionRef(int32_t number, const CDDDefinition& command);
    ~CDDTransactionRef() override;
    int32_t getNumber() const { return number_; }
    const CDDDefinition& getCommand() const { return command_; }
    CStrPP ToString() const override;
    int32_t getClassType() const override;

private:
    int32_t number_;
    CDDDefinition command_;
};

class CDDIndex {
public:
    // The value is fixed at construction and defaults to 0; CDDSlot below follows the same
    // pattern.
    explicit CDDIndex(DDLong index = 0);
    virtual ~CDDIndex();
    DDLong getValue() const { return value_; }

private:
    DDLong value_;
};

class CDDSlot {
public:
    explicit CDDSlot(DDLong slot = 0);
    virtual ~CDDSlot();
    DDLong getValue() const { return value_; }

private:
    DDLong value_;
};

class CDDBlock : public CDDObject {
public:
    // The block kind defaults to 0; type and number start at DD_BLOCK_PHYSICAL and 0.
    explicit CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind = 0);
    CDDBlock(const CDDBlock& other);
    ~CDDBlock() override;
    enumDDObjectKind objectKind() const override { return DD_KIND_BLOCK; }
    CDDObject* clone() const override { return new CDDBlock(*this); }
    // hasType marks whether a type was put, since the default DD_BLOCK_PHYSICAL is also a real
    // value.
    void putType(enumDDBlockType type) { type_ = type; hasType_ = true; }
    enumDDBlockType getType() const { return type_; }
    bool hasType() const { return hasType_; }
    // Number has no presence flag, so a getNumber() of 0 may mean unset or set to 0.
    void putNumber(DDLong number) { number_ = number; }
    DDLong getNumber() const { return number_; }
    void putBlockKind(enumDDBlockKind kind) { blockKind_ = kind; }
    enumDDBlockKind getBlockKind() const { return blockKind_; }

private:
    enumDDBlockType type_ = DD_BLOCK_PHYSICAL;
    bool hasType_ = false;
    DDLong number_ = 0;
    enumDDBlockKind blockKind_;
};

class CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& definition);
    CDDCommand(const CDDCommand& other);
    ~CDDCommand() override;
    enumDDObjectKind objectKind() const override { return DD_KIND_COMMAND; }
    CDDObject* clone() const override { return new CDDCommand(*this); }
    // Takes a const reference and stores its own block in block_, so the caller's block is not
    // adopted.
    void putBlock(const CDDBlock& block);
    const CDDBlock* getBlock() const { return block_.get(); }
    // Unlike putBlock, slot, index and the transaction set are adopted pointers: the command
    // deletes them and any earlier ones.
    void setSlot(CDDSlot* slot) { slot_.reset(slot); }
    const CDDSlot* getSlot() const { return slot_.get(); }
    void setIndex(CDDIndex* index) { index_.reset(index); }
    const CDDIndex* getIndex() const { return index_.get(); }
    void putOperation(enumDDCommandOperationType operation) { operation_ = operation; }
    enumDDCommandOperationType getOperation() const { return operation_; }
    void setTransactionSet(CDDTransactionSet* set) { transactions_.reset(set); }
    CDDTransactionSet* getTransactionSet() { return transactions_.get(); }
    const CDDTransactionSet* transactionSet() const { return transactions_.get(); }

private:
    std::unique_ptr<CDDBlock> block_;
    std::unique_ptr<CDDSlot> slot_;
    std::unique_ptr<CDDIndex> index_;
    enumDDCommandOperationType operation_ = DD_OPERATION_NONE;
    std::unique_ptr<CDDTransactionSet> transactions_;
};

class CDDMenuItem {
public:
    CDDMenuItem();
    explicit CDDMenuItem(const CDDDefinition& definition);
    CDDMenuItem(const CDDMenuItem& other);
    CDDMenuItem(CDDMenuItem&& other) noexcept = default;
    CDDMenuItem& operator=(const CDDMenuItem& other);
    CDDMenuItem& operator=(CDDMenuItem&& other) noexcept = default;
    virtual ~CDDMenuItem();
    // getQualificationMask returns the raw qualifications_ word that this writes into, starting at
    // 0.
    void putQualification(enumDDMenuItemQualificationType qualification, bool value);
    uint32_t getQualificationMask() const { return qualifications_; }
    bool getQualification(enumDDMenuItemQualificationType qualification) const;
    void putDefinition(const CDDDefinition& definition);
    const CDDDefinition* getDefinition() const { return definition_.get(); }
    // Description and help have presence flags, so text set to empty still reports as present.
    void putDescription(const CStrPP& text) { description_ = text; hasDescription_ = true; }
    const CStrPP& getDescription() const { return description_; }
    bool hasDescription() const { return hasDescription_; }
    void putHelp(const CStrPP& text) { help_ = text; hasHelp_ = true; }
    const CStrPP& getHelp() const { return help_; }
    bool hasHelp() const { return hasHelp_; }

private:
    std::unique_ptr<CDDDefinition> definition_;
    uint32_t qualifications_ = 0;
    CStrPP description_;
    CStrPP help_;
    bool hasDescription_ = false;
    bool hasHelp_ = false;
};

class CDDMenuItemList {
public:
    CDDMenuItemList();
    virtual ~CDDMenuItemList();
    // As in CDDDataItemList, the two integers are not kept in items_.
    void Add(const CDDMenuItem& item, int32_t first, int32_t second);
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    const CDDMenuItem& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDMenuItem> items_;
};

// A menu keeps only four action lists (no pre-edit or post-edit lists, unlike CDDVariable), each
// adopted by its setter.
class CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& definition);
    CDDMenu(const CDDMenu& other);
    ~CDDMenu() override;
    enumDDObjectKind objectKind() const override { return DD_KIND_MENU; }
    CDDObject* clone() const override { return new CDDMenu(*this); }
    void putAccess(enumDDAccessType access) { access_ = access; hasAccess_ = true; }
    enumDDAccessType getAccess() const { return access_; }
    bool hasAccess() const { return hasAccess_; }
    void setMenuItems(CDDMenuItemList* items) { items_.reset(items); }
    CDDMenuItemList* getMenuItems() { return items_.get(); }
    const CDDMenuItemList* menuItems() const { return items_.get(); }
    void setPreReadActions(CDDDefinitionList* list) { preRead_.reset(list); }
    void setPostReadActions(CDDDefinitionList* list) { postRead_.reset(list); }
    void setPreWriteActions(CDDDefinitionList* list) { preWrite_.reset(list); }
    void setPostWriteActions(CDDDefinitionList* list) { postWrite_.reset(list); }
    const CDDDefinitionList* getPreReadActions() const { return preRead_.get(); }
    const CDDDefinitionList* getPostReadActions() const { return postRead_.get(); }
    const CDDDefinitionList* getPreWriteActions() const { return preWrite_.get(); }
    const CDDDefinitionList* getPostWriteActions() const { return postWrite_.get(); }

private:
    enumDDAccessType access_ = DD_ACCESS_0;
    bool hasAccess_ = false;
    std::unique_ptr<CDDMenuItemList> items_;
    std::unique_ptr<CDDDefinitionList> preRead_, postRead_, preWrite_, postWrite_;
};

class CDDMethod : public CDDObject {
public:
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod& other);
    ~CDDMethod() override;
    enumDDObjectKind objectKind() const override { return DD_KIND_METHOD; }
    CDDObject* clone() const override { return new CDDMethod(*this); }
    void putAccess(enumDDAccessType access) { access_ = access; hasAccess_ = true; }
    enumDDAccessType getAccess() const { return access_; }
    bool hasAccess() const { return hasAccess_; }
    CDDMethodClass* getClass() { return &class_; }
    const CDDMethodClass& classFlags() const { return class_; }
    // putValidity(false) gives getValidity() = false with hasValidity() = true, which differs from
    // never set, where both are false.
    void putValidity(bool valid) { validity_ = valid; hasValidity_ = true; }
    bool getValidity() const { return validity_; }
    bool hasValidity() const { return hasValidity_; }

private:
    enumDDAccessType access_ = DD_ACCESS_0;
    bool hasAccess_ = false;
    CDDMethodClass class_;
    bool validity_ = false;
    bool hasValidity_ = false;
};

class CDDMember {
public:
    // The name is fixed at construction; getItem in CDDMemberSet looks members up by it.
    explicit CDDMember(const CStrPP& name = CStrPP());
    CDDMember(const CDDMember& other);
    CDDMember(CDDMember&& other) noexcept = default;
    CDDMember& operator=(const CDDMember& other);
    CDDMember& operator=(CDDMember&& other) noexcept = default;
    virtual ~CDDMember();
    const CStrPP& getName() const { return name_; }
    // Copies the definition; getDefinition stays null until this is called.
    void putDefinition(const CDDDefinition& definition);
    const CDDDefinition* getDefinition() const { return definition_.get(); }
    void putDescription(const CStrPP& text) { description_ = text; }
    const CStrPP& getDescription() const { return description_; }
    void putHelp(const CStrPP& text) { help_ = text; }
    const CStrPP& getHelp() const { return help_; }

private:
    CStrPP name_;
    std::unique_ptr<CDDDefinition> definition_;
    CStrPP description_;
    CStrPP help_;
};

class CDDMemberSet {
public:
    CDDMemberSet();
    virtual ~CDDMemberSet();
    void Add(const CDDMember& member);
    // Returns a pointer into items_, and any growth Add causes moves those elements, so do not
    // keep the pointer across an Add.
    CDDMember* getItem(const CStrPP& name);  // null when no member has that name
    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    const CDDMember& at(int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDMember> items_;
};

class CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& definition);
    CDDCollection(const CDDCollection& other);
    ~CDDCollection() override;
    enumDDObjectKind objectKind() const override { return DD_KIND_COLLECTION; }
    CDDObject* clone() const override { return new CDDCollection(*this); }
    // Adopts the set; memberSet() stays null until this is called.
    void setMemberSet(CDDMemberSet* set) { members_.reset(set); }
    CDDMemberSet* getMemberSet() { return members_.get(); }
    const CDDMemberSet* memberSet() const { return members_.get(); }

private:
    std::unique_ptr<CDDMemberSet> members_;
};

class CDDUnit : public CDDObject {
public:
    explicit CDDUnit(const CDDDefinition& definition);
    CDDUnit(const CDDUnit& other);
    ~CDDUnit() override;
    enumDDObjectKind objectKind() const override { return DD_KIND_UNIT; }
    CDDObject* clone() const override { return new CDDUnit(*this); }
    // Keeps a copy of the unit variable's definition; the reread set, by contrast, is adopted
    // through setReread.
    void putUnit(const CDDDefinition& unitVariable);
    const CDDDefinition* getUnit() const { return unit_.get(); }
    void setReread(CDDVariableDefinitionSet* set) { reread_.reset(set); }
    CDDVariableDefinitionSet* getReread() { return reread_.get(); }
    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }

private:
    std::unique_ptr<CDDDefinition> unit_;
    std::unique_ptr<CDDVariableDefinitionSet> reread_;
};

// Kinds of the enumeration that this device has no items of.
#define DDRT_PLAIN_OBJECT(ClassName, kindCode)                                      \
    class ClassName : public CDDObject {                                            \
    public:                                                                         \
        explicit ClassName(const CDDDefinition& definition) : CDDObject(definition) {} \
        enumDDObjectKind objectKind() const override { return kindCode; }          \
        CDDObject* clone() const override { return new ClassName(*this); }         \
    };
// Each expansion is a CDDObject that adds only its kind code and a clone, which goes through
// CDDObject's copy constructor; these objects carry just a definition, label, help and the
// attributes flag.
DDRT_PLAIN_OBJECT(CDDEditDisplay, DD_KIND_EDIT_DISPLAY)
DDRT_PLAIN_OBJECT(CDDRefresh, DD_KIND_REFRESH)
DDRT_PLAIN_OBJECT(CDDWriteAsOne, DD_KIND_WRITE_AS_ONE)
DDRT_PLAIN_OBJECT(CDDArray, DD_KIND_ARRAY)
DDRT_PLAIN_OBJECT(CDDItemArray, DD_KIND_ITEM_ARRAY)
DDRT_PLAIN_OBJECT(CDDConnection, DD_KIND_CONNECTION)
DDRT_PLAIN_OBJECT(CDDRecord, DD_KIND_RECORD)
DDRT_PLAIN_OBJECT(CDDVariableList, DD_KIND_VARIABLE_LIST)
DDRT_PLAIN_OBJECT(CDDResponseCodes, DD_KIND_RESPONSE_CODES)
#undef DDRT_PLAIN_OBJECT

// ---------------------------------------------------------------------------
// Named values that a method hands to its execution context.

class CVBCollection {
public:
    CVBCollection();
    virtual ~CVBCollection();
    // Keeps the item and key as a pair in call order; Count, keyAt and itemAt index that same
    // order.
    void Add(const CDDCommonVariant& item, const CStrPP& key);
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    const CStrPP& keyAt(int32_t i) const { return items_.at(static_cast<std::size_t>(i)).first; }
    const CDDCommonVariant& itemAt(int32_t i) const { return items_.at(static_cast<std::size_t>(i)).second; }
    // Searches by key and returns a pointer into items_, which, like CDDMemberSet::getItem, should
    // not be kept across an Add.
    const CDDCommonVariant* find(const CStrPP& key) const;

private:
    std::vector<std::pair<CStrPP, CDDCommonVariant>> items_;
};
