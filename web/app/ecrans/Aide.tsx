// The offline help: a getting-started tab and one guide per module.
import { useState } from 'react';
import { MODULES } from '../../domaine/catalogue';
import type { DefinitionModule, IdModule } from '../../domaine/types';
import { documentAssocie, libellesRequis } from '../aide';
import { useCoquille } from '../contexte';
import { Icone } from '../../composants/Icone';
import { NOM_APPLICATION, NUMERO_ASSISTANCE_AFFICHE } from '../../domaine/produit';
import './utilitaires.css';

type Onglet = 'prise-en-main' | IdModule;

export function Aide() {
  const { navigation } = useCoquille();
  const [onglet, setOnglet] = useState<Onglet>('prise-en-main');
  const module = MODULES.find((m) => m.id === onglet);
  const classe = (cible: Onglet) => `korval-btn${onglet === cible ? ' primaire' : ''}`;

  return (
    <section className="korval-ecran" data-testid="ecran-aide">
      <h2 className="korval-titre-ecran">Aide interactive hors ligne — {NOM_APPLICATION}</h2>
      <p className="korval-discret">
        Guide pas-à-pas disponible sans Internet · Assistance WhatsApp : <strong>{NUMERO_ASSISTANCE_AFFICHE}</strong>
      </p>
      <div className="korval-actions">
        <button type="button" className="korval-btn" onClick={() => navigation.allerA('formation')}>
          <Icone nom="formation" />
          Ouvrir la Formation
        </button>
      </div>
      <div className="korval-onglets" role="tablist">
        <button type="button" role="tab" aria-selected={onglet === 'prise-en-main'} className={classe('prise-en-main')} onClick={() => setOnglet('prise-en-main')}>
          <Icone nom="aide" />
          Prise en main
        </button>
        {MODULES.map((m) => (
          <button key={m.id} type="button" role="tab" aria-selected={onglet === m.id} className={classe(m.id)} onClick={() => setOnglet(m.id)}>
            <Icone nom={m.icone} />
            {m.nomCourt}
          </button>
        ))}
      </div>
      {module ? <GuideModule module={module} ouvrir={() => navigation.ouvrirModule(module.id)} /> : <PriseEnMain />}
    </section>
  );
}

function PriseEnMain() {
  return (
    <div className="korval-grille-aide">
      <article className="korval-carte">
        <h3>Travail 100 % hors ligne et données locales</h3>
        <p>
          Toutes vos données sont enregistrées directement sur votre appareil. Aucune connexion Internet n'est requise pour saisir,
          rechercher, filtrer, imprimer ou exporter vos documents PDF et CSV.
        </p>
      </article>
      <article className="korval-carte">
        <h3>Sauvegardes chiffrées et sécurité</h3>
        <p>
          Dans <strong>Paramètres</strong>, exportez régulièrement une sauvegarde chiffrée AES-256-GCM protégée par votre phrase secrète.
          Verrouillez votre session en un clic avec le bouton cadenas dans la barre supérieure.
        </p>
      </article>
    </div>
  );
}

function GuideModule({ module, ouvrir }: { module: DefinitionModule; ouvrir: () => void }) {
  return (
    <article className="korval-carte">
      <h3>Module : {module.nom}</h3>
      <p className="korval-discret">
        Objet géré : {module.objetCentral} · Document associé : {documentAssocie(module)}.
      </p>
      <ol className="korval-etapes-aide">
        <li>
          Touchez le bouton carré <strong>« + »</strong> en haut à droite de la liste pour ouvrir le formulaire de création.
        </li>
        <li>
          Renseignez les champs obligatoires : <strong>{libellesRequis(module)}</strong>.
        </li>
        <li>
          Cliquez sur <strong>Ouvrir</strong> sur n'importe quelle ligne pour consulter la fiche complète, modifier, partager sur WhatsApp,
          afficher l'<strong>Aperçu A4</strong>, <strong>Imprimer</strong> ou <strong>Exporter en PDF</strong>.
        </li>
        <li>
          Utilisez <strong>Fiche vierge</strong> pour imprimer un relevé papier à remplir sur le terrain puis reporter sans doublon, ou{' '}
          <strong>CSV</strong> pour exporter / importer vos tableaux.
        </li>
      </ol>
      <div className="korval-actions">
        <button type="button" className="korval-btn primaire" onClick={ouvrir}>
          <Icone nom={module.icone} />
          Ouvrir {module.nom}
        </button>
      </div>
    </article>
  );
}
