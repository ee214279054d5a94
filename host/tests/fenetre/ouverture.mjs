// What most window journeys do first: reach a control by its test id, and open
// the application as a new owner on the dashboard.
import { ORIGINE } from './application.mjs';

export const id = (testid) => `[data-testid="${testid}"]`;

export async function creerProprietaire(session) {
  await session.naviguer(ORIGINE + 'index.html');
  await session.saisir(id('champ-pin'), '135790');
  await session.cliquer(id('bouton-creer-proprietaire'));
  await session.attendreTexte(id('accueil'), /Tableau de bord/);
}
