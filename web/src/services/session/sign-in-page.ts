// Where a session that cannot be renewed sends the user when the call that
// found out came without the router's navigation (a job's status poll, a
// client outside a screen): a full load of the sign-in page.

export const signInPage = { load: (path = '/login') => window.location.assign(path) };
