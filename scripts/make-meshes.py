#!/usr/bin/env python3
"""Writes the RUDERO's meshes into data/vessel/Meshes: AZORVA1.msh, the airframe with its moving
parts and cockpit controls, and AZORVA1A.msh, the virtual cockpit's panel with its two MFD screens.
Everything is built from the parametric solids of scripts/meshes; group numbers are the ones the
vessel's animations and cockpit name.
  scripts/make-meshes.py [<output folder>]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "meshes"))
import airframe  # noqa: E402
import cockpit  # noqa: E402
from geometry import write_mesh  # noqa: E402

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "vessel", "Meshes")
out = sys.argv[1] if len(sys.argv) > 1 else here
os.makedirs(out, exist_ok=True)
write_mesh(os.path.join(out, "AZORVA1.msh"), airframe.exterior(), airframe.MATERIALS, airframe.TEXTURES)
write_mesh(os.path.join(out, "AZORVA1A.msh"), cockpit.cockpit(), cockpit.MATERIALS, cockpit.TEXTURES)
