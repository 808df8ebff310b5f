// (channel2_displays)
