// The object through which a host works with the device description.
#pragma once

#include <cstdint>

#include "ddrt/Objects.h"

// The host passed to attach has a protected destructor and belongs to the host, so the plug-in
// cannot delete it through this pointer.
class IHostContext;

// GetAttributeCalculation hands this interface across the C boundary, and the host calls through
// its virtual table. The declaration order is therefore the layout both sides rely on. Each
// calculateAttributesN sits at position N when the destructor counts as position 0. Inserting,
// removing or reordering a member shifts every later call.
class IAttributeCalculation {
public:
    virtual ~IAttributeCalculation() = default;
    // Gives the plug-in the host through which it creates method contexts and error reports and
    // reaches the definition provider. The pointer remains the host's.
    virtual void attach(IHostContext* host) = 0;
    virtual bool isAvailable() = 0;
    virtual void detach() = 0;
    virtual void buildDefinitions() = 0;
    virtual CDDObject* calculateAttributes5(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes6(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes7(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes8(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes9(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes10(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes11(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes12(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes13(int32_t context, CDDObject* object) = 0;
    // Unlike their neighbours, the three validity members at positions 14, 16 and 23 return a flag
    // instead of an object, yet keep their places in the numbering.
    virtual bool calculateMenuValidity(int32_t context, CDDObject* menu) = 0;
    virtual CDDObject* calculateAttributes15(int32_t context, CDDObject* object) = 0;
    virtual bool calculateMethodValidity(int32_t context, CDDObject* method) = 0;
    virtual int32_t executeMethod(int32_t context, CDDObject* method, int32_t argument, bool noAbort) = 0;
    virtual CDDObject* calculateAttributes18(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes19(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes20(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes21(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes22(int32_t context, CDDObject* object) = 0;
    virtual bool calculateVariableValidity(int32_t context, CDDObject* variable) = 0;
    virtual CDDObject* calculateAttributes24(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes25(int32_t context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes26(int32_t context, CDDObject* object) = 0;
};
