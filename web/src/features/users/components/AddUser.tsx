// "/usuarios/agregar": a new employee with its rights, shops and, when it
// gives bookable services, its resource.

import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { permissionModules } from '@/app/destinations/permission-modules';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { failureLine } from '@/lib/errors/failure-sentence';
import { queryKeys } from '@/lib/query-keys';
import { useBusinessId } from '@/services/session/auth-store';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { signupBody, type UserFormValues, type UserRights } from '../logic/user-bodies';
import { createUser } from '@/services/people/user-calls';
import { addUserStore } from '../logic/user-stores';
import { ErrorFace, SavingFace, SuccessFace } from './FormOutcome';
import { UserForm } from './UserForm';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Usuarios', path: destinations.usuarios.href() },
  { name: 'Agregar', path: destinations.usuariosAgregar.href() },
];

export const emptyUserForm: UserFormValues = {
  name: '',
  lastName: '',
  email: '',
  password: '',
  baseSalary: '',
  commission: '',
  isReservable: false,
  serviceCommission: '',
  customAtribute: {},
};

export function AddUser() {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const { isLoading, success, error } = addUserStore();
  // A new form (and so empty fields and rights) for "Agregar otro usuario".
  const [formRound, setFormRound] = useState(0);
  useEffect(() => () => addUserStore.getState().clean(), []);

  const save = async (values: UserFormValues, rights: UserRights) => {
    const store = addUserStore.getState();
    if (store.isLoading || !businessId) return;
    store.setIsLoading(true);
    try {
      await createUser(signupBody(values, rights, businessId));
      await queryClient.invalidateQueries({ queryKey: [queryKeys.usuarios] });
      store.setSuccess(true);
    } catch (failure) {
      store.setError(errorCodeOf(failure));
    } finally {
      store.setIsLoading(false);
    }
  };

  return (
    <div className="mx-auto max-w-5xl">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title="Agregar usuario"
        infoTitle="Agregar usuario"
        infoBody="Aquí puedes agregar un usuario. Puedes definir salario, comisiones, y sus horarios. También puedes definir un esquema de permisos."
      />
      {isLoading ? (
        <SavingFace />
      ) : error.show ? (
        <ErrorFace message={failureLine('Hubo un error al agregar el usuario', error.message || getErrorMessage(), '')} onRetry={() => addUserStore.getState().cleanErrors()} />
      ) : (
        success && (
          <SuccessFace
            message="El usuario se agregó correctamente."
            links={[{ to: destinations.usuarios.href(), label: 'Volver a usuarios' }]}
            actions={
              <Button
                onClick={() => {
                  addUserStore.getState().clean();
                  setFormRound((round) => round + 1);
                }}
              >
                Agregar otro usuario
              </Button>
            }
          />
        )
      )}
      {/* Kept mounted behind the other faces, so a retry finds what was typed. */}
      <div hidden={isLoading || error.show || success}>
        <UserForm key={formRound} mode="add" defaultValues={emptyUserForm} initialRights={{ paths: permissionModules(), assignedWarehouses: [] }} saving={isLoading} onSubmit={save} />
      </div>
    </div>
  );
}
