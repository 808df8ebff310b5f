// The channel of a function block, the transducer value it takes: its label
// and help, the same in the analog inputs and the totalizers.
#pragma once

inline constexpr const char* kFunctionBlockChannelLabel = "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal";
inline constexpr const char* kFunctionBlockChannelHelp =
    "The number of the channel that is connected to this function   block. It defines the associated transducer "
    "block.  "
    "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen "
    "Transducer Block.  "
    "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur "
    "correspondant.  "
    "|it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il blocco "
    "trasduttore.  "
    "|es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque transductor "
    "correspondiente. ";
