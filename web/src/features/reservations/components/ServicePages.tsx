// "/reservas/servicios/crear" and "/reservas/servicios/editar/:serviceId".

import { useState } from 'react';
import { useFreshEditStore, useStoredEntity } from '@/lib/stores/edit-store-pages';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { serviceStore } from '../hooks/reservation-stores';
import { ServiceForm } from './ServiceForm';
import { destinations } from '@/lib/destinations';

const crumbs = (last: string, path: string) => [
  { name: 'Home', path: '/' },
  { name: 'Servicios', path: destinations.reservasServicios.href() },
  { name: last, path },
];

export function CreateServicePage() {
  const clean = useFreshEditStore(serviceStore);
  const [round, setRound] = useState(0);
  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs('Crear servicio', destinations.reservasServiciosCrear.href())} />
      <PageHeader title="Crear servicio" />
      <ServiceForm
        key={round}
        onAnother={() => {
          clean();
          setRound((value) => value + 1);
        }}
      />
    </div>
  );
}

export function EditServicePage() {
  const stored = useStoredEntity(serviceStore);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs('Editar servicio', destinations.reservasServiciosEditar.href({ serviceId: stored.id }))} />
      <PageHeader title="Editar servicio" subtitle={stored.name} />
      <ServiceForm stored={stored} />
    </div>
  );
}
