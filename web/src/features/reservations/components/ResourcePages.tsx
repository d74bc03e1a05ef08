// "/reservas/recursos/crear" and "/reservas/recursos/editar/:reservableId".

import { useFreshEditStore, useStoredEntity } from '@/lib/stores/edit-store-pages';
import { reservableName } from '@/services/reservations/reservables';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useState } from 'react';
import { resourceStore } from '../hooks/reservation-stores';
import { ResourceForm } from './ResourceForm';
import { destinations } from '@/lib/destinations';

const crumbs = (last: string, path: string) => [
  { name: 'Home', path: '/' },
  { name: 'Recursos', path: destinations.reservasRecursos.href() },
  { name: last, path },
];

export function CreateResourcePage() {
  const clean = useFreshEditStore(resourceStore);
  const [round, setRound] = useState(0);
  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs('Crear recurso', destinations.reservasRecursosCrear.href())} />
      <PageHeader title="Crear recurso" />
      <ResourceForm
        key={round}
        onAnother={() => {
          clean();
          setRound((value) => value + 1);
        }}
      />
    </div>
  );
}

export function EditResourcePage() {
  const stored = useStoredEntity(resourceStore);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs('Editar recurso', destinations.reservasRecursosEditar.href({ reservableId: stored.id }))} />
      <PageHeader title={`Editar recurso ${reservableName(stored)}`} />
      <ResourceForm stored={stored} />
    </div>
  );
}
