// The module view in the real window: a lease entered with its computed amounts,
// its sheet, an edit that raises its version, and the calendar closed by the back key.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { environnement, maisonTemporaire, PILOTABLE } from './application.mjs';
import { SessionPilotee } from './webdriver.mjs';
import { creerProprietaire, id } from './ouverture.mjs';

const NBSP = '\u00a0';

test('un bail saisi, sa fiche, sa modification et le calendrier', async () => {
  const session = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env: environnement(await maisonTemporaire()) });
  try {
    await creerProprietaire(session);

    await session.cliquer(id('nav-module2'));
    await session.cliquer(id('ajouter-module2'));
    for (const [cle, valeur] of [
      ['logement_occupe', 'LOG-DMX-001 — Appartement F3 Moungali'],
      ['locataire_nom', 'Awa Mabiala'],
      ['telephone_locataire', '+242 06 600 00 00'],
      ['piece_identite', 'CNI 2203-1149'],
      ['quantite', '3'],
      ['prix_unitaire', '150000'],
      ['montant_verse', '300000'],
    ])
      await session.saisir(id(`champ-${cle}`), valeur);
    const valeurs = await session.executer(
      'return [document.querySelector(\'[data-testid="champ-montant_total"]\').value, document.querySelector(\'[data-testid="champ-reste_a_payer"]\').value];',
    );
    assert.deepEqual(valeurs, { ok: [`450${NBSP}000 FCFA`, `150${NBSP}000 FCFA`] });

    await session.cliquer(id('calendrier-date_entree'));
    await session.attendreTexte(id('calendrier-popover-date_entree'), /Aujourd'hui/);
    await session.executer("window.dispatchEvent(new Event('korval-back')); return true;");
    const ouvert = await session.executer(
      'await new Promise((r) => setTimeout(r, 100)); return [Boolean(document.querySelector(".korval-cal-popover")), Boolean(document.querySelector(\'[data-testid="bouton-enregistrer"]\'))];',
    );
    assert.deepEqual(ouvert, { ok: [false, true] });

    await session.cliquer(id('bouton-enregistrer'));
    await session.attendreTexte(id('message-info-module'), /Enregistrement créé avec succès\./);
    await session.cliquer(`${id('liste-module2')} tbody tr [aria-label="Ouvrir"]`);
    await session.attendreTexte(id('fiche-module2'), /Version 1/);
    await session.cliquer(id('modifier-fiche-module2'));
    await session.saisir(id('champ-locataire_nom'), 'Awa Mabiala-Ngoma');
    await session.cliquer(id('bouton-enregistrer'));
    await session.attendreTexte(id('liste-module2'), /Awa Mabiala-Ngoma/);
    await session.cliquer(`${id('liste-module2')} tbody tr [aria-label="Ouvrir"]`);
    await session.attendreTexte(id('fiche-module2'), /Version 2/);
  } finally {
    await session.fermer();
  }
});
