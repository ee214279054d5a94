// The application component: first whether this page is a collaborator's copy,
// then the owner's application or the collaborator client.
import { lazy, Suspense } from 'react';
import { ApplicationProprietaire } from './ApplicationProprietaire';
import { NOM_APPLICATION } from '../domaine/produit';
import { useDetection } from './useDetection';
import { useDisposition } from './useDisposition';

// A collaborator's phone page only: the owner's window never loads it.
const ApplicationCollaborateur = lazy(() => import('./ApplicationCollaborateur').then((module) => ({ default: module.ApplicationCollaborateur })));

export function Application() {
  const mode = useDetection();
  const disposition = useDisposition();
  const chargement = <p className="korval-chargement">Chargement de {NOM_APPLICATION}...</p>;
  if (!mode) return chargement;
  if (mode.collaborateur)
    return (
      <Suspense fallback={chargement}>
        <ApplicationCollaborateur mode={mode} disposition={disposition} />
      </Suspense>
    );
  return <ApplicationProprietaire disposition={disposition} />;
}
