import { afterEach, describe, expect, it, vi } from 'vitest';
import { COMMANDES_NATIVES } from './commandes';
import declarationPartagee from './commandes-natives.json';
import { invoke, pontNatifDisponible } from './pont';

afterEach(() => {
  delete window.korvalInvoquer;
});

describe('pont natif', () => {
  it('est détecté par la seule fonction injectée', () => {
    expect(pontNatifDisponible()).toBe(false);
    window.korvalInvoquer = vi.fn();
    expect(pontNatifDisponible()).toBe(true);
  });

  it('envoie les arguments en texte JSON et lit le résultat JSON', async () => {
    const pont = vi.fn().mockResolvedValue('"/home/a/Documents/KORVAL Domaris Pro/bail.pdf"');
    window.korvalInvoquer = pont;
    const chemin = await invoke('enregistrer_fichier_local', {
      nomFichier: 'bail.pdf',
      contenuBase64: 'JVBERi0=',
      ouvrirApres: true,
    });
    expect(chemin).toBe('/home/a/Documents/KORVAL Domaris Pro/bail.pdf');
    expect(pont).toHaveBeenCalledWith(
      'enregistrer_fichier_local',
      '{"nomFichier":"bail.pdf","contenuBase64":"JVBERi0=","ouvrirApres":true}',
    );
  });

  it.each([
    ['un texte', 'Caractère base64 invalide'],
    ['une erreur', new Error('Caractère base64 invalide')],
  ])("rejette avec le texte de l'hôte quand il répond par %s", async (_cas, rejet) => {
    window.korvalInvoquer = vi.fn().mockRejectedValue(rejet);
    await expect(invoke('ouvrir_url_externe', { url: 'https://wa.me/' })).rejects.toThrow(
      new Error('Caractère base64 invalide'),
    );
  });

  it("refuse hors de l'application de bureau", async () => {
    await expect(invoke('ouvrir_url_externe', { url: 'https://wa.me/' })).rejects.toThrow(
      "Commande indisponible hors de l'application de bureau : ouvrir_url_externe",
    );
  });

  it("déclare les mêmes commandes que l'hôte", () => {
    expect(COMMANDES_NATIVES).toEqual(declarationPartagee);
  });
});
