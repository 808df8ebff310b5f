// Local display settings: language, damping and contrast.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

CDDObject* attr_phys_hmi_language(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // English always; every other language only within the display's language group.
    CVariableAttributes v(calc, context, object);
    // The default, 0, is English, which every group offers, so it stays valid whatever the group
    // is.
    v.label("Language  |de|Sprache").help("Language")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "English");
    // The group is read from the host separately for each test. Group 2, for example, yields codes
    // 0, 7, 8, 9, 13, 14 and 15. Any group other than 1, 2 or 3 leaves English as the only choice.
    if (v.value(ID_phys_hmi_language_group) == 1) {
        v.enumerator(1, "Deutsch")
            .enumerator(2, "Français")
            .enumerator(3, "Español")
            .enumerator(4, "Italiano")
            .enumerator(5, "Nederlands")
            .enumerator(12, "Portuguese");
    }
    if (v.value(ID_phys_hmi_language_group) == 2) {
        v.enumerator(7, "Norsk")
            .enumerator(8, "Svenska")
            .enumerator(9, "Suomi")
            .enumerator(13, "Polish")
            .enumerator(14, "Russian")
            .enumerator(15, "Czech");
    }
    if (v.value(ID_phys_hmi_language_group) == 3) {
        v.enumerator(10, "Bahasa  Indonesia")
            .enumerator(11, "Japanese");
    }
    return v.readWrite().done();
}

// Seconds from 0 to 100, defaulting to 1, shown through the "3.0f" format.
CDDObject* attr_phys_hmi_damping(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Display damping  |de|Dämpfung Anzeige").help("Display damping")
        .classFlags({14})
        .floatType(kOneRange)
        .defaultValue(1.0)
        .displayFormat("3.0f")
        .range(0.0, 100.0)
        .constantUnit("s")
        .readWrite()
        .done();
}

// Percent from 10 to 100, defaulting to 50. The range excludes values below 10.
CDDObject* attr_phys_hmi_lcd_contrast(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Contrast LCD  |de|Kontrast LCD").help("Contrast LCD")
        .classFlags({14})
        .floatType(kOneRange)
        .defaultValue(50.0)
        .displayFormat("3.0f")
        .range(10.0, 100.0)
        .constantUnit("%")
        .readWrite()
        .done();
}
