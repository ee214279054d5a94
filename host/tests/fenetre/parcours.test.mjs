// The first journey of a landlord, in the real window: set-up, dashboard,
// samples, lock and unlock, then a new start of the application.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { environnement, maisonTemporaire, ORIGINE, PILOTABLE } from './application.mjs';
import { id } from './ouverture.mjs';
import { SessionPilotee } from './webdriver.mjs';


test('assistant, tableau de bord, exemples, suivi des loyers, verrouillage et redémarrage', async () => {
  const env = environnement(await maisonTemporaire());
  const premiere = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env });
  try {
    await premiere.naviguer(ORIGINE + 'index.html');
    await premiere.attendreTexte(id('assistant-installation'), /Initialisation de l'appareil maître/);
    await premiere.saisir(id('champ-identifiant'), 'Mireille');
    await premiere.saisir(id('champ-pin'), '24a6810');
    await premiere.cliquer(id('bouton-creer-proprietaire'));
    await premiere.attendreTexte(id('accueil'), /Tableau de bord — Mon Entreprise/);

    await premiere.cliquer(id('charger-exemples-accueil'));
    await premiere.attendreTexte(id('kpi-total-fiches'), /15/);
    await premiere.attendreTexte(id('kpi-suivi-loyers'), /Loyers du mois/);
    await premiere.cliquer(id('nav-suivi-loyers'));
    await premiere.attendreTexte(id('suivi-attendu'), /Attendu ce mois/);
    await premiere.cliquer(id('nav-accueil'));

    await premiere.cliquer(id('bouton-verrouiller'));
    await premiere.attendreTexte(id('ecran-connexion'), /Session verrouillée manuellement\./);
    await premiere.saisir(id('login-identifiant'), 'mireille');
    await premiere.saisir(id('login-pin'), '246810');
    await premiere.cliquer(id('bouton-deverrouiller'));
    await premiere.attendreTexte(id('accueil'), /Session : Mireille/);
  } finally {
    await premiere.fermer();
  }

  const seconde = await SessionPilotee.ouvrir({ binaire: PILOTABLE, env });
  try {
    await seconde.naviguer(ORIGINE + 'index.html');
    const texte = await seconde.attendreTexte(id('ecran-connexion'), /Saisissez votre code PIN/);
    assert.match(texte, /Saisissez votre code PIN à 6 chiffres pour accéder à vos données locales\./);
    await seconde.saisir(id('login-pin'), '246810');
    await seconde.cliquer(id('bouton-deverrouiller'));
    await seconde.attendreTexte(id('kpi-total-fiches'), /15/);
  } finally {
    await seconde.fermer();
  }
});
